/*
 * Each function selects a template and passes it to Take or Give, which reach the matching pool
 * through the scene's manager. Kinds stored in arrays use the enum value as the index, after a
 * bounds check; death bodies first look up the runner type in a map. An object must be given back
 * with the kind it was taken with, because the kind alone decides which pool receives it. Taking
 * an unknown kind yields nullptr, so callers must test the result; giving one back leaves the
 * object untouched.
 */
#include "game/flow/Pool.h"

#include <string>

#include "game/hazards/DieEffect.h"
#include "game/hazards/Effect.h"
#include "game/minigames/cookie/CakeMask.h"
#include "game/minigames/cookie/CookiePiece.h"
#include "game/minigames/marbles/BallMarbles.h"
#include "game/minigames/tug/EnemyTug.h"
#include "game/runners/NPC.h"
#include "platform/util/Log.h"

namespace Doll {

NPC* Pool::InstantiateNPC(const glm::vec3& pos) const { return Take(npcs, pos); }

void Pool::DestroyNPC(Platform::GameObject* object) const { Give(npcs, object); }

namespace {

const Pool::Template<DieEffect>* DieTemplate(const Pool& pool, RunnerType runnerType, CauseOfDead cause) {
    auto it = pool._dieEffectses.find(runnerType);
    const size_t die = HazardTemplates::DieKind(cause);
    // The end() test must come first, since a missing runner type has no array to measure. The
    // returned pointer refers into the pool's own map, so it is good only while that pool exists.
    if (it != pool._dieEffectses.end() && die < it->second.size()) return &it->second[die];
    Platform::Log::Error("No death body for runner type " + std::to_string(static_cast<int>(runnerType)) +
                         " and cause " + std::to_string(static_cast<int>(cause)));
    return nullptr;
}

}  // namespace

DieEffect* Pool::InstantiateDieEffect(RunnerType runnerType, CauseOfDead cause, const glm::vec3& pos) const {
    const auto* templ = DieTemplate(*this, runnerType, cause);
    return templ ? Take(*templ, pos) : nullptr;
}

void Pool::DestroyDieEffect(RunnerType runnerType, CauseOfDead cause, Platform::GameObject* object) const {
    if (const auto* templ = DieTemplate(*this, runnerType, cause)) Give(*templ, object);
}

Effect* Pool::InstantiateEffect(EffectType effectType, const glm::vec3& pos) const {
    // A negative value would convert to a very large size_t, so the one comparison with the array
    // size rejects values on both sides of the range.
    const size_t kind = static_cast<size_t>(effectType);
    return kind < _effects.size() ? Take(_effects[kind], pos) : nullptr;
}

void Pool::DestroyEffect(EffectType effectType, Platform::GameObject* object) const {
    const size_t kind = static_cast<size_t>(effectType);
    if (kind < _effects.size()) Give(_effects[kind], object);
}

namespace {

// The entry of a per-shape template array, or nullptr (logged) for a value outside BakeType.
template <class T, size_t N>
const Pool::Template<T>* ByShape(const std::array<Pool::Template<T>, N>& templates, BakeType shape) {
    const size_t kind = static_cast<size_t>(shape);
    // With N = 4, kinds 0 to 3 return an entry, and 4 is logged and refused.
    if (kind < N) return &templates[kind];
    Platform::Log::Error("No cookie template for shape " + std::to_string(kind));
    return nullptr;
}

}  // namespace

CookiePiece* Pool::InstantiateCake(BakeType cakeType, const glm::vec3& pos) const {
    const auto* templ = ByShape(cakes, cakeType);
    return templ ? Take(*templ, pos) : nullptr;
}

void Pool::DestroyCake(BakeType cakeType, Platform::GameObject* object) const {
    if (const auto* templ = ByShape(cakes, cakeType)) Give(*templ, object);
}

CakeMask* Pool::InstantiateCakeMask(BakeType bakeType, const glm::vec3& pos) const {
    const auto* templ = ByShape(_cakeMasks, bakeType);
    return templ ? Take(*templ, pos) : nullptr;
}

void Pool::DestroyCakeMask(BakeType bakeType, Platform::GameObject* object) const {
    if (const auto* templ = ByShape(_cakeMasks, bakeType)) Give(*templ, object);
}

EnemyTug* Pool::InstantiateEnemyTug(NPCTugType tugType, const glm::vec3& pos, Platform::Transform* parent) const {
    const size_t kind = static_cast<size_t>(tugType);
    // Pullers are the one kind here taken under a caller's parent; the others use Take's default
    // of none.
    if (kind < _enemyTug.size()) return Take(_enemyTug[kind], pos, parent);
    Platform::Log::Error("No tug puller template of kind " + std::to_string(kind));
    return nullptr;
}

void Pool::DestroyEnemyTug(NPCTugType tugType, Platform::GameObject* object) const {
    const size_t kind = static_cast<size_t>(tugType);
    if (kind < _enemyTug.size()) Give(_enemyTug[kind], object);
}

BallMarbles* Pool::InstantiateBallMarble(const glm::vec3& pos) const { return Take(_ballMarbles, pos); }

void Pool::DestroyBallMarble(Platform::GameObject* object) const { Give(_ballMarbles, object); }

}  // namespace Doll
