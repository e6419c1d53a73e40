#pragma once
#include <array>
#include <vector>

#include "platform/render/Color.h"

namespace Platform {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace Platform

namespace Doll {

// How one runner is dressed.
struct RunnerLook {
    Platform::Color tracksuit = Platform::Colors::Hex(0x1FA37A);
    int number = 1;  // shown on the back, 0..511
    bool hair = true;
    bool showNumber = true;
};

// The bones of a runner, each a Transform at its joint (0 is left, 1 right). Clips pose these; the
// attachment points carry a hat, a pet and the back number. Pointers live as long as the runner object.
struct RunnerRig {
    Platform::Transform* root = nullptr;
    Platform::Transform* hips = nullptr;   // pelvis; the legs hang from it, the spine rises from it
    Platform::Transform* spine = nullptr;
    Platform::Transform* head = nullptr;
    std::array<Platform::Transform*, 2> upperArm{}, lowerArm{}, upperLeg{}, lowerLeg{};
    Platform::Transform* hatPoint = nullptr;
    Platform::Transform* petPoint = nullptr;
    Platform::Transform* backPoint = nullptr;
    // The parts the tracksuit colour tints, and the rest of the body (for skins that change materials).
    std::vector<Platform::MeshRenderer*> tracksuitRenderers;
    std::vector<Platform::MeshRenderer*> bodyRenderers;
    Platform::MeshRenderer* hair = nullptr;
    Platform::MeshRenderer* number = nullptr;
};

// A low-poly runner about 1.7 units tall standing on its object's origin and facing +z, as a new object in
// the active scene (under `parent` when given).
Platform::GameObject* BuildRunner(const RunnerLook& look, RunnerRig& rig, Platform::Transform* parent = nullptr);
// Dresses a built runner again: tracksuit colour, number, hair.
void ApplyLook(const RunnerRig& rig, const RunnerLook& look);

}  // namespace Doll
