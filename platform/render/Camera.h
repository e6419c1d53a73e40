#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/util/LiveList.h"
#include "platform/util/Ray.h"

namespace Platform {

class RenderTexture;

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
    // The layers (bit i: layer i) whose objects this camera draws.
    uint32_t cullingMask = 0xFFFFFFFFu;
    // Draws into this picture instead of the screen, before the screen's camera draws; null for the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    // The screen's camera: the one tagged "MainCamera", else the first active camera without a target texture;
    // nullptr when there is none.
    static Camera* main();

    // The size of what it draws into: its target texture, else the screen.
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
