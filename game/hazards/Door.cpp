/*
 * Reacts to runners crossing a gate and hangs the gate's cookie sign. Runners come in through
 * OnTriggerEnter: NPCs are held at the gate, while the player goes on to PlayerIn, which claims
 * the station by setting isChosedDoor on the CakeController shared by its gates and then starts
 * OpenMiniGame. The sign is taken from the pool shortly after the gate is enabled and handed back
 * by SetActive.
 */
#include "game/hazards/Door.h"

#include "core/events/EventManager.h"
#include "game/flow/GameController.h"
#include "game/flow/Pool.h"
#include "game/flow/ViewEvents.h"
#include "game/hazards/Effect.h"
#include "game/hazards/HazardContext.h"
#include "game/minigames/cookie/CakeController.h"
#include "game/minigames/cookie/CakeMask.h"
#include "game/runners/NPC.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerContext.h"
#include "model/data/Config.h"
#include "model/data/SceneConstants.h"
#include "model/profile/PlayerProfile.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace Doll {

using Tamsort::Core::Runtime::EventManager;

namespace {
// A runner in play: running, or pushed and still sliding.
bool IsRunnerInRace(const Platform::GameObject& runner) {
    return runner.CompareTag(Tags::Player) || runner.CompareTag(Tags::Pushed);
}
}  // namespace

void Door::SetActive(bool value) {
    if (CakeMask* sign = _cakeMask.Get()) {
        // Off the gate first: the pool keeps it where it is, and the gate goes with its level.
        sign->transform().SetParent(nullptr, true);
        sign->Destroy();
    }
    // With the reference cleared, PlaceSign hangs a new sign the next time the gate is enabled.
    _cakeMask.Reset();
    gameObject()->SetActive(value);
}

void Door::OnEnable() { StartCoroutine(PlaceSign()); }

Platform::Routine Door::PlaceSign() {
    co_await Platform::WaitForSeconds{0.1f};
    // A gate enabled again without going through SetActive still has its sign and keeps it.
    if (_cakeMask) co_return;
    const Platform::GameObject* point = pointcake.Get();
    CakeMask* sign = GamePool().InstantiateCakeMask(bakeType, point ? point->transform().position()
                                                                    : transform().position());
    if (!sign) co_return;
    sign->transform().SetParent(&transform(), true);
    sign->transform().SetEulerAngles({90, 0, 0});
    _cakeMask = sign;
}

void Door::OnTriggerEnter(Platform::Collider& other) {
    // Any collider of the runner: an NPC's trigger sits on a child, the tag on the runner itself.
    if (auto* npc = other.gameObject()->GetComponentInParent<NPC>()) {
        // The tag test comes before passed_.First, so a runner turned away here is not put to it.
        if (!IsRunnerInRace(*npc->gameObject())) return;
        if (passed_.First(*npc)) npc->HoldAtGate(WaitOf(*npc), transform().position().z + kPullDistance, kPullSeconds);
        return;
    }
    auto* player = other.gameObject()->GetComponentInParent<Player>();
    if (player && IsRunnerInRace(*player->gameObject()) && passed_.First(*player)) PlayerIn(*player);
}

void Door::PlayerIn(Player& player) {
    CakeController* game = cakeController.Get();
    // Another gate of the row was chosen first: this one lets him through.
    if (!game || game->isChosedDoor) return;
    if (PlayerProfile* profile = RunnerProfile();
        profile && !profile->TutorialProfile.GetTutorProccess(TutorType::Bake_In, false)) {
        EventManager::Instance().Raise(TutorialDoneEvent(0.0f));
        profile->TutorialProfile.SaveDoneTutor(TutorType::Bake_In);
    }
    GameController::SetJoystickEnabled(false);
    // Set now rather than when the game opens a second later, so another gate touched in between
    // lets him through.
    game->isChosedDoor = true;
    // A gate at z = 20 draws him to z = 21 in 0.5 s, half of the delay before the cookie opens.
    Platform::Tween::MoveZ(player.transform(), transform().position().z + kPullDistance, kPullSeconds)
        .SetEase(Platform::Ease::Linear)
        .SetLink(player.gameObject());
    StartCoroutine(OpenMiniGame());
}

Platform::Routine Door::OpenMiniGame() {
    const glm::vec3 at = transform().position();
    if (Effect* glow = GamePool().InstantiateEffect(EffectType::Glow, {at.x, 1.2f, at.z})) glow->SetInfo(1.0f, 0);
    co_await Platform::WaitForSeconds{kOpenDelay};
    // Looked up again after the wait, as the station may have gone meanwhile.
    CakeController* game = cakeController.Get();
    if (!game) co_return;
    game->Play(bakeType);
    if (GameController* controller = Game()) controller->StartMiniGame(game);
    EventManager::Instance().Raise(CameraStateEvent(CameraState::Cake));
}

float Door::WaitOf(const NPC& npc) const {
    const Config& config = RunnerConfig();
    // The chosen table is indexed by the NPC's type, so both tables need an entry for each type
    // that can reach a gate.
    const IntelligenceTable& wait = isHard ? config.timeHardGateBaseOnNPCType : config.timeEasyGateBaseOnNPCType;
    return wait[static_cast<size_t>(npc.Type())];
}

}  // namespace Doll
