#include "game/minigames/hammer/SmashingHammerController.h"

#include <string>

#include "core/events/EventManager.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/ViewEvents.h"
#include "game/minigames/hammer/HammerStageView.h"
#include "game/runners/Player.h"
#include "platform/scene/GameObject.h"

namespace Doll {

using Tamsort::Core::Runtime::EventManager;

namespace {

constexpr float kAfterSwing = 0.5f;  // the character back at rest before the prize

// Hits 1 and 2 swing the plain attack, the third the special one.
std::string_view SwingOf(int numSmash) { return numSmash < 2 ? "Hammer_Atk_Base" : "Hammer_Atk_Special"; }

}  // namespace

void SmashingHammerController::OnEnable() { SetOpen(); }

void SmashingHammerController::SetOpen() {
    // Where the run ended, in the end camera's view; the stage's runner takes the player's place.
    if (GameController* game = GameController::Instance())
        if (Player* player = game->player.Get()) {
            transform().SetPositionAndRotation(player->transform().position(), player->transform().rotation());
            player->gameObject()->SetActive(false);
        }
    if (view) view->ResetStage();
    GetLstRwd();
    numSmash = 0;
    hitting_ = false;
    EventManager::Instance().Raise(HammerStepEvent(0));
    if (view) {
        view->PlayCharacter("Hammer_Idle");
        view->PlayMachine("Idle");
    }
}

void SmashingHammerController::GetLstRwd() {
    const GameManager& gm = *GameManager::Instance();
    const PlayerProfile& profile = *gm.PlayerProfile;
    const SkinCollection& skins = gm.skinCollection;
    const SmashingHammerData& data = gm.dataSmashingHammer;
    lstType[0] = RewardSmashingHammerType::Gold;
    lstIdRwd[0] = data.coin1;
    // A body before a hat, gold when neither is left.
    struct Tier {
        int videos;
        RewardSmashingHammerType body, hat;
        int gold;
    };
    const Tier tiers[] = {{2, RewardSmashingHammerType::Body2, RewardSmashingHammerType::Hat2, data.coin2},
                          {3, RewardSmashingHammerType::Body3, RewardSmashingHammerType::Hat3, data.coin3}};
    for (size_t i = 0; i < 2; ++i) {
        const Tier& t = tiers[i];
        const BodyType body = skins.GetBody(profile, t.videos);
        const HatType hat = skins.GetHat(profile, t.videos);
        if (body != BodyType::None) {
            lstType[i + 1] = t.body;
            lstIdRwd[i + 1] = static_cast<int>(body);
        } else if (hat != HatType::None) {
            lstType[i + 1] = t.hat;
            lstIdRwd[i + 1] = static_cast<int>(hat);
        } else {
            lstType[i + 1] = RewardSmashingHammerType::Gold;
            lstIdRwd[i + 1] = t.gold;
        }
    }
}

bool SmashingHammerController::Hit() {
    // One hit at a time, and never past the last prize.
    if (hitting_ || numSmash >= kPrizes) return false;
    hitting_ = true;
    smashed_ = false;
    StartCoroutine(HitRoutine());
    return true;
}

Platform::Routine SmashingHammerController::HitRoutine() {
    const std::string_view swing = SwingOf(numSmash);
    if (view) view->PlayCharacter(swing);
    co_await Platform::WaitForSeconds{view ? view->ClipLength(swing) : 0.0f};
    // A swing whose impact never came (no clip, no event) still shows the gauge before the prize.
    SmashEvent();
    if (view) view->PlayCharacter("Hammer_Idle");
    co_await Platform::WaitForSeconds{kAfterSwing};
    GetReward();
}

void SmashingHammerController::SmashEvent() {
    if (!hitting_ || smashed_ || numSmash >= kPrizes) return;
    smashed_ = true;
    if (!view) return;
    view->PlayMachine("Push_Tank_Lv" + std::to_string(numSmash + 1));
    const auto& heights = GameManager::Instance()->dataSmashingHammer.lstScaleYFill;
    view->FillGauge(numSmash, heights[static_cast<size_t>(numSmash)]);
}

void SmashingHammerController::GetReward() {
    const int k = numSmash;
    hitting_ = false;
    if (k >= kPrizes) return;
    const RewardSmashingHammerType type = lstType[static_cast<size_t>(k)];
    const int id = lstIdRwd[static_cast<size_t>(k)];
    PlayerProfile& profile = *GameManager::Instance()->PlayerProfile;
    switch (type) {
        case RewardSmashingHammerType::Hat2:
        case RewardSmashingHammerType::Hat3:
            profile.UnlockSkin(SkinType::Hat, id, 0);
            EventManager::Instance().Raise(HammerPrizeEvent(type, id, 0));
            break;
        case RewardSmashingHammerType::Body2:
        case RewardSmashingHammerType::Body3:
            profile.UnlockSkin(SkinType::Body, id, 0);
            EventManager::Instance().Raise(HammerPrizeEvent(type, id, 0));
            break;
        default:
            // Paid and saved now, as a skin is: the level went on when the stage opened, so gold left waiting for
            // the pop-up's claim would be lost with a game stopped there.
            profile.ChangedGold(id);
            profile.SaveData();
            EventManager::Instance().Raise(HammerPrizeEvent(RewardSmashingHammerType::Gold, 0, id));
            break;
    }
    if (view) view->LightLamps(k);
    numSmash = k + 1;
    if (numSmash < kPrizes) EventManager::Instance().Raise(HammerStepEvent(numSmash));
}

void SmashingHammerController::Close() {
    if (view) {
        view->PlayMachine("Idle");
        view->StopEffects();
    }
    // The next level was saved when the stage opened: load it.
    if (GameController* game = GameController::Instance()) game->Replay();
    gameObject()->SetActive(false);
}

}  // namespace Doll
