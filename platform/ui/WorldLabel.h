#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/util/LiveList.h"

namespace Platform {

// Text that hangs over a point of the 3D world and faces the screen (name tags). Drawn under the UI
// canvases, shrinking with distance.
class WorldLabel : public Component, public LiveList<WorldLabel> {
public:
    std::string text;
    Color color = Colors::White;
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.8f};
    float fontSize = 34.0f;          // reference pixels at referenceDistance
    glm::vec3 offset{0.0f, 2.3f, 0.0f};  // from the object, in world units
    float referenceDistance = 12.0f;
    float minScale = 0.45f;
    float maxScale = 1.3f;
};

}  // namespace Platform
