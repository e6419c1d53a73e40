/*
 * Moves and animates one puller through its walk, its pull and its drop. The moves are tweens on
 * the same transform, so a new one first kills the one before.
 */
#include "game/minigames/tug/EnemyTug.h"

#include "game/flow/Pool.h"
#include "game/hazards/HazardContext.h"
#include "model/data/Constant.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace Doll {

using Param = Constant::AnimatorParameter;

// A puller taken from the pool again can fall again.
void EnemyTug::OnEnable() { fallen_ = false; }

void EnemyTug::MoveTo(const glm::vec3& pos) {
    Platform::Animator* anim = _animator.Get();
    if (anim) {
        anim->Play("Idle");
        anim->SetBool(Param::Run, true);
    }
    Platform::Tween::Kill(transform());
    // Speed-based, so the time follows the distance: 6 units take 3 seconds.
    Platform::Tween::Move(transform(), pos, kRunSpeed)
        .SetSpeedBased()
        .SetEase(Platform::Ease::Linear)
        .SetLink(gameObject())
        .OnComplete([this] {
            if (Platform::Animator* a = _animator.Get()) {
                a->SetBool(Param::Run, false);
                a->SetTrigger(Param::Idle);
            }
        });
}

void EnemyTug::Drag() {
    if (Platform::Animator* anim = _animator.Get()) {
        anim->SetBool(Param::Run, false);
        anim->SetTrigger(Param::Drag);
    }
}

void EnemyTug::Falling() {
    if (fallen_) return;
    fallen_ = true;
    if (Platform::Animator* anim = _animator.Get()) anim->SetTrigger(Param::Falling);
    // A walk still running would pull against the drop, which takes a second: from height 1 down
    // to -1.5.
    Platform::Tween::Kill(transform());
    Platform::Tween::MoveY(transform(), transform().position().y - kFallDepth, 1.0f)
        .SetEase(Platform::Ease::InQuad)
        .SetLink(gameObject());
}

void EnemyTug::Destroy() {
    Platform::Tween::Kill(transform());
    // Off the rope before it goes back, so that the pooled object does not stay a child of the
    // station.
    transform().SetParent(nullptr, true);
    GamePool().DestroyEnemyTug(tugType, gameObject());
}

}  // namespace Doll
