/*
 * Links a bridge tile to its neighbours at start, then answers collisions: a landing runner is
 * either recorded as held or drops as the tile shatters. Start casts the rays that fill neighbours
 * and isLastBlock and switch the jump triggers, reached through the slots that Init fills.
 * FindNextBlock later reads the neighbour list and each tile's isBreak flag, so a shattered tile
 * keeps its object and loses just its visuals and collider. OnCollisionExit releases only runners
 * that Land stored in holdingCharacters.
 */
#include "game/hazards/GlassFloor.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/utils/IListExtensions.h"
#include "game/flow/Pool.h"
#include "game/flow/SoundEvents.h"
#include "game/flow/ViewEvents.h"
#include "game/hazards/Effect.h"
#include "game/hazards/HazardContext.h"
#include "game/hazards/JumpToGlass.h"
#include "game/hazards/LiveRunner.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerContext.h"
#include "model/data/SceneConstants.h"
#include "model/profile/PlayerProfile.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

namespace Doll {
namespace {

Character* RunnerOf(const Platform::Collision& collision) {
    Platform::GameObject* other = collision.gameObject;
    // Only a live runner's own body lands ("Player"); pushed and condemned NPCs do not count.
    if (!other || !other->CompareTag(Tags::Player)) return nullptr;
    // The body may sit on a child object, so the runner is looked up through the parents.
    return other->GetComponentInParent<Character>();
}

void SetTriggerEnabled(const Platform::ObjRef<JumpToGlass>& trigger, bool enabled) {
    if (JumpToGlass* jump = trigger.Get())
        if (auto* box = jump->gameObject()->GetComponent<Platform::Collider>()) box->SetEnabled(enabled);
}

}  // namespace

void GlassFloor::Init() {
    if (Platform::GameObject* pane = glass.Get()) meshRenderer = pane->GetComponent<Platform::MeshRenderer>();
    boxCollider = GetComponent<Platform::BoxCollider>();
    size_t side = 0;
    for (Platform::Transform* child : transform().children()) {
        // Slots are given out in child order, so the triggers must stand left, right, back; a
        // fourth would overrun the array and is ignored.
        if (side == jumpToGlass.size()) break;
        if (auto* jump = child->gameObject()->GetComponent<JumpToGlass>()) jumpToGlass[side++] = jump;
    }
}

void GlassFloor::Start() {
    GetNeighbours();
    ChangeMat();
}

void GlassFloor::GetNeighbours() {
    neighbours.clear();
    const glm::vec3 origin = transform().position();
    // Index 0 is forward and has no trigger; directions 1 to 3 use slot i - 1, so back (3) uses
    // jumpToGlass[2].
    for (size_t i = 0; i < listDirectionRay.size(); ++i) {
        Platform::RaycastHit hit;
        // The ray starts inside this tile's own box, which it does not report.
        if (!Platform::Physics::Raycast(origin, listDirectionRay[i], hit, kNeighbourReach, Layers::GlassMask,
                                        Platform::QueryTriggerInteraction::Ignore)) {
            // No glass ahead within reach marks the last row; none to a side or behind turns that
            // trigger off.
            if (i > 0)
                SetTriggerEnabled(jumpToGlass[i - 1], false);
            else
                isLastBlock = true;
            continue;
        }
        // Another kind of object on the glass layer adds no neighbour and leaves both the trigger
        // and isLastBlock as they were.
        if (!hit.collider->gameObject()->CompareTag(Tags::BlockGlass)) continue;
        // Back (3) is left out, so FindNextBlock never proposes the tile behind, though its
        // trigger is still enabled below.
        if (i < 3)
            if (auto* tile = hit.collider->gameObject()->GetComponentInParent<GlassFloor>())
                neighbours.emplace_back(tile);
        if (i > 0) SetTriggerEnabled(jumpToGlass[i - 1], true);
    }
}

void GlassFloor::ChangeMat() {
    if (Platform::MeshRenderer* renderer = meshRenderer.Get())
        renderer->SetSharedMaterial(isHighQuality ? realMat : fakeMat);
    if (Platform::GameObject* cracks = broken.Get()) cracks->SetActive(!isHighQuality);
}

bool GlassFloor::CheckHolding(const Character& runner) const {
    return std::any_of(holdingCharacters.begin(), holdingCharacters.end(),
                       [&](const Platform::ObjRef<Character>& held) { return held.Get() == &runner; });
}

GlassFloor* GlassFloor::FindNextBlock(GlassFloor* skipFloor) {
    if (isLastBlock || neighbours.empty()) return nullptr;
    // Shuffles the stored list itself, so the first fitting tile is a random pick. With the order
    // broken B, skipped A, whole C, B is passed over, A remembered and C returned; were C broken
    // too, A would be returned.
    Tamsort::Core::Runtime::IListExtensions::Shuffle(neighbours);
    GlassFloor* lastUnbroken = nullptr;
    for (const Platform::ObjRef<GlassFloor>& ref : neighbours) {
        GlassFloor* tile = ref.Get();
        if (!tile || tile->isBreak) continue;
        if (tile != skipFloor) return tile;
        lastUnbroken = tile;
    }
    return lastUnbroken ? lastUnbroken : neighbours.front().Get();
}

void GlassFloor::RemoveCharacter(Character& runner) {
    // Entries whose character no longer exists are dropped along the way.
    std::erase_if(holdingCharacters,
                  [&](const Platform::ObjRef<Character>& held) { return !held || held.Get() == &runner; });
}

void GlassFloor::BreakGlass() {
    if (isBreak) return;
    isBreak = true;
    RaiseSound(SoundType::glass);
    if (Platform::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetEnabled(false);
    if (Platform::BoxCollider* box = boxCollider.Get()) box->SetEnabled(false);
    if (Platform::GameObject* cracks = broken.Get()) cracks->SetActive(false);
    if (Effect* fx = GamePool().InstantiateEffect(EffectType::BreakGlass, transform().position()))
        fx->SetInfo(2.0f, 0);
}

void GlassFloor::OnCollisionEnter(const Platform::Collision& collision) {
    Character* runner = RunnerOf(collision);
    if (runner && !isBreak && IsLiveRunner(*runner)) Land(*runner);
}

void GlassFloor::Land(Character& runner) {
    runner.StandOn(*this);
    if (isHighQuality) {
        // Repeated contacts by the same runner keep a single entry.
        if (!CheckHolding(runner)) holdingCharacters.emplace_back(&runner);
    } else {
        BreakGlass();
        runner.DropThroughGlass();
    }
    // Landing on either kind of tile completes the player's glass tutorial, but only while that is
    // the current one.
    if (!dynamic_cast<Player*>(&runner)) return;
    PlayerProfile* profile = RunnerProfile();
    if (!profile || profile->TutorialProfile.currentTutorType != TutorType::Glass) return;
    Tamsort::Core::Runtime::EventManager::Instance().Raise(TutorialDoneEvent(0.0f));
    profile->TutorialProfile.SaveDoneTutor(TutorType::Glass);
}

void GlassFloor::OnCollisionExit(const Platform::Collision& collision) {
    Platform::GameObject* other = collision.gameObject;
    // Unlike on landing, tag and liveness are not tested: a held runner whose state has changed
    // since must still be released.
    Character* runner = other ? other->GetComponentInParent<Character>() : nullptr;
    if (!runner || !CheckHolding(*runner)) return;
    RemoveCharacter(*runner);
    runner->StepOff(*this);
}

}  // namespace Doll
