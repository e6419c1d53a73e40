#pragma once
#include <memory>

namespace Platform {
struct AnimatorController;
}

namespace Doll {

// The runner's animator controller: its clips are the runner poses sampled into keyframes, its parameters
// the ones the runners set ("Run" bool; "Idle", "Jump", "Push", "Falling", "Standing_Up", "DieLaze", "Die",
// "Fall", "Dance", "Drag", "Idle_Tug" triggers). One shared controller serves every runner.
std::shared_ptr<const Platform::AnimatorController> RunnerController();

// A pet's: it bobs on the spot, and hops while "Run" holds. It moves the pet's "Hop" joint.
std::shared_ptr<const Platform::AnimatorController> PetHopController();
inline constexpr const char* kPetHopJoint = "Hop";

}  // namespace Doll
