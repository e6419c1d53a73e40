/*
 * Computes the animator parameter ids once, while the program's static objects are set up, so
 * later code passes plain ints instead of hashing names. The constructor of a global object in
 * another source file should not read them, since the order of set-up between source files is not
 * fixed.
 */
#include "model/data/Constant.h"

#include "platform/anim/Animator.h"

namespace Doll {

using Platform::Animator;

const int Constant::AnimatorParameter::Run = Animator::StringToHash("Run");
const int Constant::AnimatorParameter::Dance = Animator::StringToHash("Dance");
const int Constant::AnimatorParameter::Falling = Animator::StringToHash("Falling");
const int Constant::AnimatorParameter::Die = Animator::StringToHash("Die");
const int Constant::AnimatorParameter::Push = Animator::StringToHash("Push");
const int Constant::AnimatorParameter::Idle = Animator::StringToHash("Idle");
const int Constant::AnimatorParameter::Jump = Animator::StringToHash("Jump");
const int Constant::AnimatorParameter::Fall = Animator::StringToHash("Fall");
const int Constant::AnimatorParameter::Drag = Animator::StringToHash("Drag");
// The id comes from the quoted text, not from the member's name, and the two differ here, as they
// do for Shot and StandingUp.
const int Constant::AnimatorParameter::DieLaser = Animator::StringToHash("DieLaze");
const int Constant::AnimatorParameter::Idle_Tug = Animator::StringToHash("Idle_Tug");
const int Constant::AnimatorParameter::Shot = Animator::StringToHash("shot");
const int Constant::AnimatorParameter::StandingUp = Animator::StringToHash("Standing_Up");

}  // namespace Doll
