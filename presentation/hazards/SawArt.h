#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Doll::HazardArt {

// A floor saw: a slotted rail along local z (two end blocks and a middle slot 1.19 long, stretched by its z
// scale) and a blade half sunk in it. The blade's own y axis is its spin axis, across the rail; turning the
// blade about it spins the disc in the rail's plane.
struct SawRig {
    Platform::GameObject* root = nullptr;
    Platform::Transform* leftBase = nullptr;
    Platform::Transform* rightBase = nullptr;
    Platform::Transform* midBase = nullptr;
    Platform::Transform* blade = nullptr;
};
inline constexpr float kSawBladeHeight = 0.35f;  // of the blade's centre above the floor
inline constexpr float kSawBladeRadius = 0.67f;
SawRig BuildSaw(Platform::Transform& parent);

}  // namespace Doll::HazardArt
