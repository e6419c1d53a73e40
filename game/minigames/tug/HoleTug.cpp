/*
 * Sorts what enters the hole: a puller drops by itself, while a runner is handed to the
 * TugController.
 */
#include "game/minigames/tug/HoleTug.h"

#include "game/minigames/tug/EnemyTug.h"
#include "game/minigames/tug/TugController.h"
#include "game/runners/Character.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace Doll {

void HoleTug::OnEnable() {
    fall = false;
    fallen_ = {};
}

void HoleTug::OnTriggerEnter(Platform::Collider& other) {
    Platform::GameObject* object = other.gameObject();
    if (auto* puller = object->GetComponentInParent<EnemyTug>()) {
        if (puller->fallen()) return;
        // Let go of the rope first, or its slide would carry the puller along during the drop.
        puller->transform().SetParent(nullptr, true);
        puller->Falling();
        return;
    }
    auto* runner = object->GetComponentInParent<Character>();
    TugController* tug = _tugController.Get();
    // Its body goes over the hole, not the reach of its push.
    if (!runner || runner->col.Get() != &other || !tug || !fallen_.First(*runner)) return;
    // `fall` goes by reference: the controller sets it when the player falls.
    tug->RunnerFell(*runner, fall);
}

}  // namespace Doll
