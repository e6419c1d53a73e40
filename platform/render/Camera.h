#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/util/LiveList.h"
#include "platform/util/Ray.h"

namespace Platform {

enum class CameraClear { SolidColor, DepthOnly };

// A perspective view from its object's pose, looking along forward with up as up and +x to the right.
// Screen points are in pixels with the origin at the bottom left, as the game's touch positions are;
// their z is the distance in front of the camera.
class Camera : public Component, public LiveList<Camera> {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Colors::Hex(0x7FB2E5);
    CameraClear clearFlags = CameraClear::SolidColor;

    // The camera tagged "MainCamera", else the first active camera; nullptr when there is none.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to camera space, where the camera looks down -z (the GL convention): right, up, -forward.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;  // x, y in [0, 1] on screen
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;
};

}  // namespace Platform
