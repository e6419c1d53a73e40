#pragma once
#include <array>

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Doll {

// The giant doll: its head turns on its own joint, the laser beams leave from its eyes.
struct DollRig {
    Platform::GameObject* root = nullptr;
    Platform::Transform* head = nullptr;
    std::array<Platform::Transform*, 2> laserPoints{};
};

// About 8.5 units tall, standing on its origin and facing +z.
DollRig BuildDoll(Platform::Transform* parent = nullptr);

}  // namespace Doll
