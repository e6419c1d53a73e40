/*
 * Ranks runners as they cross the goal trigger and, when the player crosses, settles the run.
 * OnTriggerEnter raises the shared rank and sends each new finisher to its place; for the player
 * it also credits challenges, tracks the finish and starts Finish. That routine stops play, waits
 * two seconds, then switches the camera and ends the game with the gold worked out before the
 * wait.
 */
#include "game/hazards/Goal.h"

#include <algorithm>
#include <string>

#include "core/events/EventManager.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/ViewEvents.h"
#include "game/runners/CharacterManager.h"
#include "game/runners/CharacterName.h"
#include "game/runners/NPC.h"
#include "game/runners/Player.h"
#include "model/data/ChallengeItemType.h"
#include "model/data/SceneConstants.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"

namespace Doll {

using Platform::WaitForSeconds;

void Goal::OnTriggerEnter(Platform::Collider& other) {
    Character* runner = other.gameObject()->GetComponentInParent<Character>();
    if (!runner) return;
    Platform::GameObject* root = runner->gameObject();
    // The tag is read from the runner's own object, not from the collider that crossed; pushed
    // runners still get a rank.
    if (!root->CompareTag(Tags::Player) && !root->CompareTag(Tags::Pushed)) return;
    // Once per runner, whichever of its colliders crosses first.
    const Platform::ObjRef<Character> ref(runner);
    if (runner->IsReachedGoal() || std::find(finishers_.begin(), finishers_.end(), ref) != finishers_.end()) return;
    finishers_.push_back(ref);

    // Raised before use, so the first finisher gets rank 1.
    rank += 1;
    runner->SetIsReachedGoal(true);
    if (auto* npc = dynamic_cast<NPC*>(runner)) {
        if (CharacterName* tag = npc->CharacterName.Get()) tag->ChangeState(true);
        npc->Stop();
    }
    runner->MoveToRankPos(rank);

    auto* player = dynamic_cast<Player*>(runner);
    if (!player) return;
    GameManager* gm = GameManager::Instance();
    if (gm && gm->PlayerProfile) CreditChallenges(gm->PlayerProfile->DailyChallengeProfile, player->playerinfo, rank);
    // Without a profile the level counts as 0 and is tracked as 1.
    const int level = gm && gm->PlayerProfile ? gm->PlayerProfile->level : 0;
    Tamsort::Tracking::TrackingManager::TrackEvent(Tamsort::Tracking::TrackingEvent::finish_level,
                                                   Tamsort::Tracking::TrackingParameter::level,
                                                   std::to_string(level + 1),
                                                   Tamsort::Tracking::TrackingParameter::rank, std::to_string(rank));
    // The rank is passed by value, so runners finishing during the wait raise the member without
    // changing the player's result.
    StartCoroutine(Finish(player, rank));
}

void Goal::CreditChallenges(DailyChallengeProfile& challenges, const PlayerInfo& run, int finishRank) {
    challenges.CollectChallenge(ChallengeItemType::CompleteLevel, 0);
    if (finishRank <= 3) challenges.CollectChallenge(ChallengeItemType::FinishTop3, 0);
    // One credit per entry, so a mini-game listed twice counts twice.
    for (ChallengeItemType won : run.dailyChallengeItem) challenges.CollectChallenge(won, 0);
    // The same push count feeds two separate challenges; with 4 runners pushed, each receives 4.
    challenges.CollectChallenge(ChallengeItemType::PushOneLevel, run.numberNPCPushed);
    challenges.CollectChallenge(ChallengeItemType::Push, run.numberNPCPushed);
}

Platform::Routine Goal::Finish(Player* finisher, int finishRank) {
    const Platform::ObjRef<Player> player(finisher);
    for (const auto& effect : moneyEffects)
        if (Platform::ParticleSystem* ps = effect.Get()) ps->Play();
    GameController* game = GameController::Instance();
    if (game) game->StopNPCs();
    if (Platform::Joystick* joystick = Platform::Joystick::Find("Joystick")) joystick->Disable();

    GameManager* gm = GameManager::Instance();
    // A rank reward of 100 with a bonus of 20 pays 120; without a manager only the bonus is paid.
    // Reading the bonus now means the player object is not needed after the wait.
    const int gold = (gm ? gm->GoldRewardData.GetGold(finishRank) : 0) + player->playerinfo.goldBonus;
    if (Platform::ParticleSystem* fx = player->fxmoney.Get()) fx->Play();
    co_await WaitForSeconds{2.0f};

    Tamsort::Core::Runtime::EventManager::Instance().Raise(CameraStateEvent(CameraState::End));
    // Fetched again because the controller may have gone during the wait; in that case the run is
    // not ended from here.
    game = GameController::Instance();
    if (!game) co_return;
    if (CharacterManager* roster = game->characterManager.Get()) roster->SetActiveNameCharacters(false);
    game->EndGame(true, gold, 3.5f, finishRank);
}

}  // namespace Doll
