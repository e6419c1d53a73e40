#include "game/runners/NPC.h"

#include <glm/geometric.hpp>

#include "game/flow/GameController.h"
#include "game/flow/Level.h"
#include "game/hazards/DieEffect.h"
#include "game/hazards/Effect.h"
#include "game/hazards/GlassFloor.h"
#include "game/runners/CharacterManager.h"
#include "game/runners/CharacterName.h"
#include "game/runners/MovingObstacle.h"
#include "game/runners/NPCAIBehaviour.h"
#include "game/runners/NPCActions.h"
#include "game/runners/RunnerContext.h"
#include "game/runners/RunnerTuning.h"
#include "model/data/BoosterData.h"
#include "model/data/Config.h"
#include "model/data/Constant.h"
#include "model/data/NameData.h"
#include "model/data/SceneConstants.h"
#include "model/data/SpriteCollection.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "platform/util/Random.h"

namespace Doll {

using Platform::Random;

namespace {

// The NPC's lane: past these x it turns back towards the middle of the track.
constexpr float kTrackEdge = 3.3f;
// The obstacle rays: one unit long, just above the ground so that low saws and fence beams are seen.
constexpr float kRayLength = 1.0f;
constexpr float kRayHeight = 0.056f;

float SpeedOf(IntelligenceType type) { return RunnerConfig().speedBaseOnNPCType[static_cast<size_t>(type)]; }

// Whether anything of the tag is within a ray's reach of the origin (most of the course, for most tags, has
// nothing).
bool TaggedInReach(const glm::vec3& origin, const char* tag) {
    return Platform::Physics::AnyTaggedNear(tag, origin, kRayLength);
}

// The collider a one-unit ray meets first, when it carries the tag.
const Platform::RaycastHit* CastTagged(const glm::vec3& origin, const glm::vec3& direction, const char* tag,
                                       Platform::RaycastHit& hit) {
    if (!Platform::Physics::Raycast(origin, direction, hit, kRayLength)) return nullptr;
    return hit.collider->gameObject()->CompareTag(tag) ? &hit : nullptr;
}

// The same, with no ray cast where nothing of the tag is within reach.
const Platform::RaycastHit* HitTagged(const glm::vec3& origin, const glm::vec3& direction, const char* tag,
                                      Platform::RaycastHit& hit) {
    return TaggedInReach(origin, tag) ? CastTagged(origin, direction, tag, hit) : nullptr;
}

void DestroyInLevel(NPC* npc) {
    GameController* gc = GameController::Instance();
    if (Level* level = gc ? gc->currentLevel.Get() : nullptr) level->DestroyNPC(npc);
}

}  // namespace

const std::array<glm::vec3, 7> NPC::directionDodge = {
    glm::vec3(0, 0, 1),
    glm::normalize(glm::vec3(-1, 0, 1)),
    glm::vec3(-1, 0, 0),
    glm::normalize(glm::vec3(-1, 0, -1)),
    glm::normalize(glm::vec3(1, 0, -1)),
    glm::vec3(1, 0, 0),
    glm::normalize(glm::vec3(1, 0, 1)),
};

NPC::NPC() {
    type = TeamType::Enemy;
    runnerType = RunnerType::NPC;
}

NPC::~NPC() = default;

void NPC::Awake() { InitAIBehaviour(); }

void NPC::Start() { InitName(); }

void NPC::InitAIBehaviour() { AiBehaviour = std::make_unique<NPCAIBehaviour>(this); }

void NPC::InitName() {
    if (CharacterName) CharacterName->SetName(RunnerSprites().GetRandomFlag(), RunnerNames().GetRandomName());
}

void NPC::SetType(IntelligenceType value) {
    intelligenceType = value;
    speed = SpeedOf(value);
}

void NPC::SetInfo() {
    ResetProperties();
    if (CharacterName) CharacterName->ChangeState(true);
    if (rootPos == root) {
        rootPos = transform().position();
        return;
    }
    // Used before: it starts again from where it was first spawned, with nothing left of its last race.
    AiBehaviour->ResetSettings();
    AiBehaviour->ChangeState(AIState::Idle);
    transform().SetPosition(rootPos);
}

void NPC::ResetProperties() {
    Character::ResetProperties();
    isFindedNext = false;
    SetIsReachedGoal(false);
    causeOfDead_ = CauseOfDead::None;
    SetTint(baseTint);
}

void NPC::Play() {
    AiBehaviour->StartCalculating();
    AiBehaviour->ChangeState(AIState::Move);
}

void NPC::Stop() {
    AiBehaviour->Stop();
    Platform::Tween::Kill(transform());
    // It was carried by its velocity: without ticks it must stand still.
    Drive(RunnerControl::Halt());
    ReturnSmoke();
}

void NPC::SetRotate(const glm::vec3& dir) { Drive({.face = dir}); }

void NPC::Move(float dt) {
    RandomDirection(dt);
    if (intelligenceType != IntelligenceType::Ugly) {
        DodgeObstacles();
        // A saw to wait for has put it in Idle: no running this tick.
        const AIState now = AiBehaviour->GetCurrentState();
        if (now != AIState::Move && now != AIState::Freeze) return;
    }
    DodgeTabe(transform().position());
    Drive({.ahead = speed});
}

void NPC::RandomDirection(float dt) {
    // On the glass bridge the next tile decides the heading.
    if (onGlassFloor) {
        FindNextGlass();
        return;
    }
    if (coolDown > 0.0f) {
        coolDown -= dt;
    } else {
        const float r1 = Random::Range(-0.5f, 0.5f);
        const float r2 = Random::Range(0.5f, 1.0f);
        SetRotate({r1, 0, r2});
        coolDown = 2.0f;
    }
    const float x = transform().position().x;
    if (x > kTrackEdge) SetRotate({-1, 0, Random::Range(0.0f, 1.0f)});
    if (x < -kTrackEdge) SetRotate({Random::Range(0.0f, 1.0f), 0, 1});
}

void NPC::FindNextGlass() {
    if (isFindedNext) return;
    isFindedNext = true;
    GlassFloor* tile = onGlassFloor.Get();
    des = tile->FindNextBlock(preGlassFloor.Get());
    if (const GlassFloor* next = des.Get()) {
        // Along the ground: the body model stays upright whatever the tiles' heights.
        glm::vec3 toward = next->transform().position() - transform().position();
        toward.y = 0.0f;
        if (glm::dot(toward, toward) > 1e-8f) SetRotate(glm::normalize(toward));
    }
    if (tile->isLastBlock) onGlassFloor.Reset();
}

void NPC::DodgeObstacles() {
    const glm::vec3 p = transform().position();
    const glm::vec3 origin(p.x, kRayHeight, p.z);
    // The fan's rays share their origin and reach: one look for a saw in reach serves them all.
    if (TaggedInReach(origin, Tags::SawTrap))
        for (const glm::vec3& direction : directionDodge) DodgeSaw(origin, direction);
    DodgeLaserFence(origin);
}

void NPC::DodgeSaw(const glm::vec3& origin, const glm::vec3& direction) {
    Platform::RaycastHit hit;
    if (!CastTagged(origin, direction, Tags::SawTrap, hit)) return;
    const glm::vec3 blade = hit.transform->position();
    const glm::vec3 self = transform().position();
    const auto* mover = hit.collider->gameObject()->GetComponentInParent<MovingObstacle>();
    if (mover && mover->IsMoving() && intelligenceType == IntelligenceType::SuperSmart && blade.z - self.z > 0.6f) {
        StopFor(Random::Range(0.5f, 0.8f));
        return;
    }
    // Forward and away from the blade.
    const float x = blade.x - self.x > 0.0f ? Random::Range(0.5f, 1.0f) : Random::Range(-1.0f, -0.5f);
    SetRotate(glm::normalize(glm::vec3(-x, 0, 1)));
}

void NPC::DodgeLaserFence(const glm::vec3& origin) {
    Platform::RaycastHit hit;
    if (!HitTagged(origin, {0, 0, 1}, Tags::Laser_Fence, hit)) return;
    const float fenceX = hit.transform->position().x;
    SetRotate(fenceX <= transform().position().x || fenceX < 0.0f ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0));
}

void NPC::DodgeTabe(const glm::vec3& origin) {
    Platform::RaycastHit hit;
    if (!HitTagged(origin, {0, 0, 1}, Tags::Table, hit)) return;
    const float tableX = hit.transform->position().x;
    SetRotate(tableX <= transform().position().x || tableX < 0.0f ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0));
}

bool NPC::CheckRun() {
    return Random::value() <= RunnerConfig().dollDeadBaseOnNPCType[static_cast<size_t>(intelligenceType)];
}

void NPC::Pushed(const glm::vec3& dir) {
    SetRotate(dir);
    SetSmoke();
    AiBehaviour->ChangeState(AIState::Fall);
}

void NPC::StopFor(float seconds) {
    AiBehaviour->SetIdleWaitTime(seconds);
    AiBehaviour->ChangeState(AIState::Idle);
}

void NPC::Condemn() { gameObject()->SetTag(Tags::Untagged); }

void NPC::Freeze() {
    if (curAIState == AIState::Move) AiBehaviour->ChangeState(AIState::Freeze);
}

void NPC::Unfreeze() {
    if (curAIState == AIState::Freeze) AiBehaviour->ChangeState(AIState::Move);
}

void NPC::HoldAtGate(float wait, float z, float seconds) {
    // Knocked down it slides through, and waits once it is up.
    if (curAIState == AIState::Fall)
        AiBehaviour->SetIsFallInBakeGate(true);
    else
        StopFor(wait);
    Platform::Tween::MoveZ(transform(), z, seconds).SetEase(Platform::Ease::Linear).SetLink(gameObject());
}

void NPC::SetSmoke() {
    Effect* smoke = Effect::Play(EffectType::Smoke, transform().position(), 0.7f);
    smokeEffect = smoke;
    if (!smoke) return;
    smoke->transform().SetParent(&transform(), false);
    smoke->transform().SetLocalPosition({0, 0.1f, 0});
}

void NPC::ReturnSmoke() {
    Effect* smoke = smokeEffect.Get();
    smokeEffect.Reset();
    // Once it has gone back by itself it may already follow another runner.
    if (smoke && smoke->gameObject()->activeSelf() && smoke->transform().parent() == &transform())
        smoke->DestroyImmediately();
}

void NPC::StandingUp() {
    if (anim) anim->SetTrigger(Constant::AnimatorParameter::StandingUp);
}

void NPC::OnFreezed() {
    const float slowDown = BoosterData::Shared().speedDownEnemyFreeze;
    speed /= slowDown;
    if (anim) {
        baseAnimSpeed = anim->speed();
        anim->SetSpeed(baseAnimSpeed / slowDown);
    }
    Effect::Play(EffectType::Slow, transform().position(), 1.0f);
    SetTint(RunnerTuning::Shared().freezeTint);
}

void NPC::OutFreezed() {
    speed = SpeedOf(intelligenceType);
    if (anim) anim->SetSpeed(baseAnimSpeed);
    SetTint(baseTint);
}

void NPC::DieSaw() {
    Character::DieSaw();
    if (DieEffect* corpse = SpawnDeathBody(CauseOfDead::BySaw, HatType::None, BodyType::None)) corpse->Force();
    AiBehaviour->ChangeState(AIState::Dead);
    DestroyInLevel(this);
}

void NPC::DieLaser() {
    Character::DieLaser();
    AiBehaviour->ChangeState(AIState::Dead);
    StartCoroutine(CoDestroyAfterLaser());
}

void NPC::DropThroughGlass() {
    if (rig) rig->SetVelocity(glm::vec3(0.0f));
    AiBehaviour->ChangeState(AIState::Dead);
}

Platform::Routine NPC::CoDestroyAfterLaser() {
    co_await Platform::WaitForSeconds{2.0f};
    DestroyInLevel(this);
}

void NPC::JumpTo(glm::vec3 destination) {
    Character::JumpTo(destination);
    isFindedNext = false;
}

void NPC::JumpOnto(const glm::vec3& landing) {
    AiBehaviour->SetJumpDestination(landing);
    AiBehaviour->ChangeState(AIState::Jump);
}

void NPC::RespawnNPC() {
    ReturnSmoke();
    StartCoroutine(CoRespawn());
}

Platform::Routine NPC::CoRespawn() {
    if (trans) trans->SetLocalEulerAngles({0, 180, 0});
    transform().SetPosition(rootPos);
    if (rig) rig->SetVelocity(glm::vec3(0.0f));
    co_await Platform::WaitForSeconds{0.4f};
    ResetProperties();
    StopFor(0.1f);
    isDied = false;
    SetIsReachedGoal(false);
    // The death hid its tag; back in the race it wears it again, unless the race hides NPC names.
    GameController* game = GameController::Instance();
    const CharacterManager* roster = game ? game->characterManager.Get() : nullptr;
    if (CharacterName && !(roster && roster->hideName)) CharacterName->ChangeState(true);
}

int NPC::GetId() { return GroupId<NPC>(); }

void NPC::OnTickableUpdated(float dt) {
    AiBehaviour->Update(dt);
    curAIState = AiBehaviour->GetCurrentState();
}

void NPC::OnRankPosReached() { StopFor(IdleAction::waitInfinite); }

}  // namespace Doll
