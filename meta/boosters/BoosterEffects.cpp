/*
 * Alters the player's runner in place, one booster at a time. Speed and force are scaled in
 * playerinfor, push range on the capsule collider, and freezing on the aura component among the
 * runner's children. ApplyChosenBoosters walks the shared booster map and sends each chosen type
 * through ApplyBooster.
 */
#include "meta/boosters/BoosterEffects.h"

#include "game/hazards/PlayerFreeze.h"
#include "game/runners/Player.h"
#include "meta/boosters/BoosterData.h"
#include "platform/physics/Collider.h"

namespace Doll {

void ApplyBooster(Player& player, BoosterType type) {
    const BoosterData& data = BoosterData::Shared();
    switch (type) {
        case BoosterType::SpeedRun: player.playerinfor.SpeedMove *= data.boostSpeed; break;
        case BoosterType::Push:
            // With no collider to be had, this booster changes nothing.
            if (Platform::CapsuleCollider* range = player._capsuleCollider.Get())
                range->SetRadius(range->radius() * data.boostPushRange);
            break;
        case BoosterType::PushHarder: player.playerinfor.Force *= data.boostForce; break;
        case BoosterType::FreezeEnemy:
            // The aura waits hidden under the runner until a freeze booster shows it.
            if (auto* aura = player.gameObject()->GetComponentInChildren<PlayerFreeze>(/*includeInactive=*/true)) {
                aura->gameObject()->SetActive(true);
                // Set outright rather than multiplied, so unlike the scaled values it does not
                // compound when applied twice.
                aura->SetRadious(data.boostFreezeRange);
            }
            break;
        case BoosterType::FreeGold:
        case BoosterType::NumberOfType:
        case BoosterType::None: break;
    }
}

void ApplyChosenBoosters(Player& player) {
    for (const auto& [type, chosen] : BoosterData::Shared().booster)
        if (chosen) ApplyBooster(player, type);
}

}  // namespace Doll
