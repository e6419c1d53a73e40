/*
 * Hides the guard's pistol on waking and shows it again just before the shot's trigger; a missing
 * part skips only its own step.
 */
#include "game/minigames/station/Enemy.h"

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace Doll {

void Enemy::Awake() {
    if (Platform::GameObject* gun = pistol.Get()) gun->SetActive(false);
}

void Enemy::OnShot() {
    if (Platform::GameObject* gun = pistol.Get()) gun->SetActive(true);
    if (Platform::Animator* animator = anim.Get()) animator->SetTrigger(kShot);
}

}  // namespace Doll
