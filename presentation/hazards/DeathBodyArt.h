#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "presentation/art/RunnerModel.h"

namespace Platform {
struct AnimatorController;
class Animator;
class GameObject;
}  // namespace Platform

namespace Doll::HazardArt {

// A runner cut into pieces by a saw, standing whole on its origin: each piece is a child object with its
// parts and the box (centre and size, piece space) a collider should have.
struct SawBodyPiece {
    Platform::GameObject* object = nullptr;
    glm::vec3 boxCenter{0.0f};
    glm::vec3 boxSize{0.2f};
};
struct SawBody {
    Platform::GameObject* root = nullptr;
    std::vector<SawBodyPiece> pieces;
};
SawBody BuildSawBody(const RunnerLook& look);

// A runner burnt by a laser, lying where it fell, with an animator whose state "Xac_die" shows the fall's
// last moments. Its model is turned like a runner's art inside its body model, so the body takes the body
// model's rotation as it is.
struct BurntBody {
    Platform::GameObject* root = nullptr;
    Platform::Animator* animator = nullptr;
};
BurntBody BuildBurntBody(const RunnerLook& look);
std::shared_ptr<const Platform::AnimatorController> BurntBodyController();

}  // namespace Doll::HazardArt
