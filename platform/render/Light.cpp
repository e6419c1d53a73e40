/*
 * Picks the scene's light by taking the first usable one in live-list order.
 */
#include "platform/render/Light.h"

namespace Platform {

Light* Light::Main() {
    for (Light* l : All())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

}  // namespace Platform
