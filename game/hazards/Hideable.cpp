/*
 * Switches the renderer on the same object as sight enters or leaves; without one, nothing
 * happens.
 */
#include "game/hazards/Hideable.h"

#include "platform/render/Renderer.h"

namespace Doll {

void Hideable::OnFOVEnter() {
    if (auto* renderer = GetComponent<Platform::Renderer>()) renderer->SetEnabled(true);
}

void Hideable::OnFOVLeave() {
    if (auto* renderer = GetComponent<Platform::Renderer>()) renderer->SetEnabled(false);
}

}  // namespace Doll
