#pragma once
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/util/LiveList.h"

namespace Platform {

// The scene's directional light: it shines along its object's forward axis. The first active one is used.
class Light : public Component, public LiveList<Light> {
public:
    Color color = Colors::White;
    float intensity = 1.0f;

    // The first active and enabled light, or nullptr.
    static Light* Main();
};

}  // namespace Platform
