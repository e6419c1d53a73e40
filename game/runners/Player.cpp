/*
 * Takes the user's runner through a run: SetInfo puts it back to its base state, Play applies the
 * boosters chosen beforehand, OnTickableUpdated turns input into one Drive command a tick, and
 * Revive returns it after a death. SetInfo has to come before Play, which multiplies the values
 * SetInfo resets. PlayerPush starts Push as a routine on the player, and the two sides meet in
 * playerinfo.State: the push sets it to 0 and steering multiplies its speed by it. Hat, body and
 * name come from the profile, and events keep the look up to date.
 */
#include "game/runners/Player.h"

#include <string>

#include <glm/geometric.hpp>

#include "core/events/EventManager.h"
#include "game/flow/GameController.h"
#include "game/flow/SoundEvents.h"
#include "game/flow/ViewEvents.h"
#include "game/hazards/DieEffect.h"
#include "game/hazards/Effect.h"
#include "game/hazards/PlayerFreeze.h"
#include "game/runners/CharacterName.h"
#include "game/runners/CharacterSkin.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "game/runners/PlayerInput.h"
#include "game/runners/RunnerContext.h"
#include "model/data/BoosterData.h"
#include "model/data/Constant.h"
#include "model/data/SceneConstants.h"
#include "model/data/SpriteCollection.h"
#include "model/profile/PlayerProfile.h"
#include "platform/anim/Animator.h"
#include "platform/input/Joystick.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"

namespace Doll {

using Platform::Joystick;
using Tamsort::Core::Runtime::EventManager;
using Tamsort::Tracking::TrackingEvent;
using Tamsort::Tracking::TrackingManager;
using Tamsort::Tracking::TrackingParameter;

namespace {

constexpr const char* kJoystick = "Joystick";
constexpr float kPushWindUp = 0.2f;

// Looked up by name on each call; PlayerInput accepts null and then reads only the axes.
Joystick* FindJoystick() { return Joystick::Find(kJoystick); }

const BoosterData& Boosters() { return BoosterData::Shared(); }

}  // namespace

// The place where the runner stands now becomes the start of every run. SetInfo called before this
// would send it to the origin, the default of rootPos.
void Player::Awake() {
    _capsuleCollider = colTrigger;
    rootPos = transform().position();
}

void Player::Start() {
    InitName();
    if (Doll::CharacterSkin* skin = CharacterSkin.Get()) {
        const PlayerProfile* profile = RunnerProfile();
        skin->SetInfo(TeamType::Player, profile ? profile->hatUse : HatType::None,
                       profile ? profile->bodyUse : BodyType::Tracksuit);
    }
    EventManager::Instance().AddListener<HatChangeEvent, Player>(this, &Player::OnHatChanged);
    EventManager::Instance().AddListener<BodyChangeEvent, Player>(this, &Player::OnBodyChanged);
    // Lets OnDestroy tell whether Start ever ran; a runner destroyed before that has no listeners
    // to remove.
    subscribed_ = true;
}

void Player::OnDestroy() {
    if (!subscribed_) return;
    EventManager::Instance().RemoveListener<HatChangeEvent, Player>(this, &Player::OnHatChanged);
    EventManager::Instance().RemoveListener<BodyChangeEvent, Player>(this, &Player::OnBodyChanged);
}

void Player::OnHatChanged(const HatChangeEvent& e) {
    if (CharacterSkin) CharacterSkin->ChangeHat(e.HatType);
}

void Player::OnBodyChanged(const BodyChangeEvent& e) {
    if (CharacterSkin) CharacterSkin->ChangeBody(e.BodyType);
}

void Player::InitName() { SetName(); }

void Player::SetName() {
    const PlayerProfile* profile = RunnerProfile();
    if (!CharacterName || !profile) return;
    const auto& flags = RunnerSprites().gamePlayflags;
    // A negative saved value would turn into a huge index here and so also end up at the first
    // flag.
    const auto index = static_cast<size_t>(profile->playerFlag);
    // A saved flag past the list (the list got shorter) shows the first one.
    const std::string& flag = index < flags.size() ? flags[index] : flags.front();
    CharacterName->SetName(flag, profile->playerName);
}

void Player::SetInfo() {
    causeOfDead_ = CauseOfDead::None;
    if (fxmoney) fxmoney->Stop();
    gameObject()->SetActive(true);
    // Undoes the push boosters of the last run, which multiplied the radius in place.
    if (_capsuleCollider) _capsuleCollider->SetRadius(Boosters().basePushRange);
    if (trans) {
        trans->SetLocalEulerAngles({0, 180, 0});
        trans->SetLocalPosition(glm::vec3(0.0f));
    }
    transform().SetPosition(rootPos);
    if (freezer) freezer->gameObject()->SetActive(false);
    playerinfo.Reset();
    // Ends a Push still in its wind-up, which would otherwise wake in the new run and launch its
    // NPC.
    StopAllCoroutines();
    // A push cut short (goal, reload) left its wind-up: the new run starts able to move.
    playerinfo.State = 1.0f;
    ResetProperties();
}

void Player::Play() {
    if (rig) rig->SetUseGravity(true);
    // The boosts multiply the current values, so a second Play without SetInfo between would apply
    // them twice: a factor of 1.5 would become 2.25.
    playerinfo.GetBooster();
    const BoosterData& boosters = Boosters();
    if (_capsuleCollider && boosters.CheckBooster(BoosterType::Push))
        _capsuleCollider->SetRadius(_capsuleCollider->radius() * boosters.boostPushRange);
    if (boosters.CheckBooster(BoosterType::FreezeEnemy)) ShowFreezeAura();
}

void Player::ShowFreezeAura() {
    PlayerFreeze* aura = freezer.Get();
    if (!aura) return;
    aura->gameObject()->SetActive(true);
    aura->SetRadious(Boosters().boostFreezeRange);
}

// A pickup multiplies what the run already has, so it stacks with the same booster chosen before
// the start: base 10 with a factor of 1.5 gives 15, then 22.5. The freeze aura is the exception,
// as its range is set and not multiplied. The effects last until SetInfo; booster types not listed
// change nothing here.
void Player::SetBooster(BoosterType booster) {
    switch (booster) {
        case BoosterType::SpeedRun: playerinfo.SpeedMove *= Boosters().boostSpeed; break;
        case BoosterType::Push:
            if (_capsuleCollider) _capsuleCollider->SetRadius(_capsuleCollider->radius() * Boosters().boostPushRange);
            break;
        case BoosterType::FreezeEnemy: ShowFreezeAura(); break;
        case BoosterType::PushHarder: playerinfo.Force *= Boosters().boostForce; break;
        default: break;
    }
}

void Player::ReachCheckpoint(Platform::GameObject* revivePoint) { revivePos = revivePoint; }

void Player::OnTickableUpdated(float) {
    const GameController* gc = GameController::Instance();
    // Halt is driven on each of these ticks, replacing the last steering command instead of
    // leaving it in force. A missing game controller counts as a run not yet won.
    if (isDied || isLasered || (gc && gc->isWin) || isReachedGoal || onJumping) {
        Drive(RunnerControl::Halt());
        return;
    }
    // With SpeedMove 6 the speed is 6 normally and 0 while a push winds up, because State is then
    // 0.
    const PlayerInput input =
        PlayerInput::Read(FindJoystick(), transform(), playerinfo.State * playerinfo.SpeedMove);
    Drive(input.control);
    // True only for the on-screen stick; steering by keys does not complete the tutorial.
    if (input.stickHeld) CompleteStickTutorial();
}

void Player::CompleteStickTutorial() {
    PlayerProfile* profile = RunnerProfile();
    if (!profile) return;
    TutorialProfile& tutorial = profile->TutorialProfile;
    // This is reached on every tick with the stick held, so tutorials other than Move and Push
    // must leave here.
    if (tutorial.currentTutorType != TutorType::Move && tutorial.currentTutorType != TutorType::Push) return;
    Tamsort::Core::Runtime::EventManager::Instance().Raise(TutorialDoneEvent(2.0f));
    tutorial.SaveDoneTutor(tutorial.currentTutorType);
}

Platform::Routine Player::Push(NPC* npc) {
    // The reference and the life number are taken before the wait. After it the raw npc pointer
    // may no longer be valid, so only target is used from there on.
    const Platform::ObjRef<NPC> target(npc);
    const uint32_t life = npc->life();
    if (npc->AiBehaviour->GetCurrentState() == AIState::Dead) co_return;
    playerinfo.numberNPCPushed += 1;
    RaiseSound(SoundType::push);
    const glm::vec3 self = transform().position();
    const glm::vec3 other = npc->transform().position();
    // Height is left out, so the shove is level and its strength does not depend on a height
    // difference. From (0, 0, 0) to (3, 1, 4) gives (3, 0, 4), normalized to (0.6, 0, 0.8); with
    // Force 10 the launch is (6, 0, 8).
    glm::vec3 d(other.x - self.x, 0.0f, other.z - self.z);
    // Two runners on one point: the shove goes the way the player is travelling.
    d = glm::dot(d, d) > 1e-8f ? glm::normalize(d) : TravelDirection();
    npc->Pushed(d);
    playerinfo.State = 0.0f;
    // Turned to the shove, standing through the wind-up.
    Drive({.face = d, .velocity = glm::vec3(0.0f)});
    if (anim) anim->SetTrigger(Constant::AnimatorParameter::Push);
    co_await Platform::WaitForSeconds{kPushWindUp};
    // Restored before the NPC is checked, so the early return below cannot leave the player unable
    // to move.
    playerinfo.State = 1.0f;
    Effect::Play(EffectType::Push, pushPos ? pushPos->position() : transform().position(), 1.0f);
    // The wind-up gave the NPC time to die, leave the course or come back as a new runner.
    NPC* still = target.Get();
    if (!still || still->life() != life || still->isDied || !still->gameObject()->activeInHierarchy()) co_return;
    // The direction dates from before the wind-up, but Force is read now, so a PushHarder picked
    // up in between counts.
    still->Launch(d * playerinfo.Force);
}

void Player::DieSaw() {
    Character::DieSaw();
    const PlayerProfile* profile = RunnerProfile();
    // The corpse gets the profile's hat and body, so it looks like the runner it stands for.
    if (DieEffect* corpse = SpawnDeathBody(CauseOfDead::BySaw, profile ? profile->hatUse : HatType::None,
                                           profile ? profile->bodyUse : BodyType::Tracksuit))
        corpse->Force();
}

void Player::DieLaser() {
    Character::DieLaser();
    // Revive turns the joystick on again.
    GameController::SetJoystickEnabled(false);
    if (GameController* gc = GameController::Instance()) gc->EndGame(false, 0, 2.0f, 0);
}

void Player::Revive() {
    // Switched off before the move and on again after it, so the smoke starts at the new place.
    if (fxSmoke) fxSmoke->gameObject()->SetActive(false);
    ResetProperties();
    Platform::Transform& root = transform();
    if (Platform::GameObject* point = revivePos.Get()) {
        // Clears the speed left from the death, which would otherwise carry on from the
        // checkpoint.
        if (rig) rig->SetVelocity(glm::vec3(0.0f));
        root.SetPosition(point->transform().position());
    } else {
        const float z = root.position().z;
        // The cause is needed here and once more for the tracking at the end, so the steps before
        // must not clear it. A death at z 50 with no checkpoint comes back at z 48 and x 0, one
        // unit up after a fall-out. Causes not listed leave the runner where it is.
        switch (causeOfDead_) {
            case CauseOfDead::BySaw:
            case CauseOfDead::ByLaserFence:
            case CauseOfDead::ByLaser: root.SetPosition({0, 0, z - 2}); break;
            case CauseOfDead::ByFallOut: root.SetPosition({0, 1, z - 2}); break;
            case CauseOfDead::ByBake:
                // No move: the cookie's own revive has closed its station (it is not won, so it completes
                // nothing); the view goes back to the run.
                Tamsort::Core::Runtime::EventManager::Instance().Raise(CameraStateEvent(CameraState::Running));
                break;
            default: break;
        }
    }
    if (trans) trans->SetForward({0, 0, -1});
    Tamsort::Core::Runtime::EventManager::Instance().Raise(RunResumedEvent());
    GameController::SetJoystickEnabled(true);
    Platform::Time::SetTimeScale(1.0f);
    if (fxSmoke) {
        fxSmoke->gameObject()->SetActive(true);
        fxSmoke->Play();
    }
    TrackingManager::TrackEvent(TrackingEvent::revive, TrackingParameter::revive, ToString(causeOfDead_));
}

void PlayerPush::OnTriggerEnter(Platform::Collider& other) {
    Platform::GameObject* object = other.gameObject();
    // Running NPCs carry this tag as well, so the NPC component is checked next. One already
    // pushed is tagged Pushed and is passed over until it enters Move again.
    if (!object->CompareTag(Tags::Player)) return;
    NPC* npc = object->GetComponent<NPC>();
    Player* owner = player.Get();
    if (!npc || !owner) return;
    const AIState state = npc->AiBehaviour->GetCurrentState();
    if (state == AIState::Fall || state == AIState::Dead || npc->IsReachedGoal()) return;
    // Set before the push starts: it blocks a second push on re-entry and lets DeadAction credit
    // the player with the kill.
    object->SetTag(Tags::Pushed);
    TrackingManager::TrackEvent(TrackingEvent::push_npc, TrackingParameter::level, std::to_string(TrackedLevel()));
    // Started on the player, not on this trigger, so that SetInfo's StopAllCoroutines can end it.
    owner->StartCoroutine(owner->Push(npc));
}

}  // namespace Doll
