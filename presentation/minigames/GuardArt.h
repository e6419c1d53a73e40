#pragma once
#include <memory>

namespace Platform {
class Animator;
struct AnimatorController;
class GameObject;
class Transform;
}  // namespace Platform

namespace Doll {

// A station's guard: a runner in the guards' pink with a black mask, a pistol in his right hand (hidden until
// he shoots), facing +z.
struct GuardArt {
    Platform::GameObject* root = nullptr;
    Platform::Animator* animator = nullptr;
    Platform::GameObject* pistol = nullptr;
};

GuardArt BuildGuard(Platform::Transform* parent = nullptr);

// The guard's animator: standing ("Idle"), and on the "shot" trigger raising the pistol and firing ("Shot").
std::shared_ptr<const Platform::AnimatorController> GuardController();

}  // namespace Doll
