/*
 * Hangs a pet on the current player, copies his running and facing to it in LateUpdate, and parks
 * it under rootParent again; with followTarget empty the update does nothing.
 */
#include "game/runners/PetController.h"

#include "game/flow/GameController.h"
#include "game/runners/Player.h"
#include "model/data/Constant.h"
#include "platform/anim/Animator.h"

namespace Doll {

void PetController::SetInfo() {
    GameController* gc = GameController::Instance();
    followTarget = gc ? gc->player.Get() : nullptr;
    Player* target = followTarget.Get();
    // With no player the pet keeps its old parent and position.
    if (!target) return;
    transform().SetParent(&target->transform(), false);
    transform().SetLocalPosition(offset);
}

void PetController::Reset() {
    followTarget.Reset();
    transform().SetParent(rootParent ? &rootParent->transform() : nullptr, false);
    transform().SetLocalPosition(glm::vec3(0.0f));
}

void PetController::LateUpdate() {
    Player* target = followTarget.Get();
    if (!target) return;
    if (anim) anim->SetBool(Constant::AnimatorParameter::Run, target->IsRun());
    // The parent link follows only the player's root; his body turns on its own transform, so the
    // facing is copied.
    if (target->trans) transform().SetForward(target->trans->forward());
}

}  // namespace Doll
