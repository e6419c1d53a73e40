#pragma once
#include <array>
#include <map>

#include <glm/vec3.hpp>

#include "core/pool/ComponentTemplate.h"
#include "core/pool/FastPoolManager.h"
#include "game/hazards/HazardTemplates.h"
#include "game/minigames/cookie/CookieTemplates.h"
#include "game/minigames/marbles/MarblesTemplates.h"
#include "game/minigames/tug/TugTemplates.h"
#include "game/runners/RunnerTemplates.h"

namespace Doll {

class BallMarbles;
class CakeMask;
class CookiePiece;
class DieEffect;
class Effect;
class EnemyTug;
class NPC;

// The game's template registry: the template of each kind of pooled object and one take/return pair per
// kind, over the scene's FastPoolManager. Objects are taken at a world position with no rotation and no parent,
// and given back only while active (an inactive object is already in its pool). Pools live as long as the
// manager, so objects given back in one level are reused in the next.
struct Pool {
    template <class T>
    using Template = Tamsort::Core::Runtime::ComponentTemplate<T>;

    Template<NPC> npcs{RunnerTemplates::NPC};
    // Death bodies by runner type, each indexed by HazardTemplates::DieKind.
    std::map<RunnerType, std::array<Template<DieEffect>, HazardTemplates::kDieKinds>> _dieEffectses =
        HazardTemplates::DieEffects();
    // Effects indexed by EffectType, the course's and the runners' alike; a value outside it is refused.
    std::array<Template<Effect>, HazardTemplates::kEffectKinds> _effects = HazardTemplates::Effects();
    // Cookies and the gates' cookie signs, each indexed by BakeType.
    std::array<Template<CookiePiece>, CookieShapes::kShapes> cakes = CookieTemplates::Cookies();
    std::array<Template<CakeMask>, CookieShapes::kShapes> _cakeMasks = CookieTemplates::Signs();
    // Tug-of-war pullers, indexed by NPCTugType.
    std::array<Template<EnemyTug>, TugTemplates::kKinds> _enemyTug = TugTemplates::Pullers();
    Template<BallMarbles> _ballMarbles = MarblesTemplates::Balls();

    NPC* InstantiateNPC(const glm::vec3& pos) const;
    void DestroyNPC(Platform::GameObject* object) const;
    // The body a death of `cause` leaves; nullptr (logged) for a runner type or a cause without bodies.
    DieEffect* InstantiateDieEffect(RunnerType runnerType, CauseOfDead cause, const glm::vec3& pos) const;
    void DestroyDieEffect(RunnerType runnerType, CauseOfDead cause, Platform::GameObject* object) const;
    Effect* InstantiateEffect(EffectType effectType, const glm::vec3& pos) const;
    void DestroyEffect(EffectType effectType, Platform::GameObject* object) const;
    // A shape outside BakeType is refused (logged).
    CookiePiece* InstantiateCake(BakeType cakeType, const glm::vec3& pos) const;
    void DestroyCake(BakeType cakeType, Platform::GameObject* object) const;
    CakeMask* InstantiateCakeMask(BakeType bakeType, const glm::vec3& pos) const;
    void DestroyCakeMask(BakeType bakeType, Platform::GameObject* object) const;
    // A puller under parent; a kind outside NPCTugType is refused (logged).
    EnemyTug* InstantiateEnemyTug(NPCTugType tugType, const glm::vec3& pos, Platform::Transform* parent) const;
    void DestroyEnemyTug(NPCTugType tugType, Platform::GameObject* object) const;
    BallMarbles* InstantiateBallMarble(const glm::vec3& pos) const;
    void DestroyBallMarble(Platform::GameObject* object) const;

    // The pattern of every pair. Take: the pool of the template (made on first use), an object from it at pos
    // under parent; nullptr (logged) without a manager or a template. Give: back into the same pool, only if
    // the object is active.
    template <class T>
    static T* Take(const Template<T>& templ, const glm::vec3& pos, Platform::Transform* parent = nullptr) {
        Tamsort::Core::Runtime::FastPool* pool = Tamsort::Core::Runtime::FastPoolManager::GetPool(templ, true);
        return pool ? pool->FastInstantiate<T>(pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent) : nullptr;
    }
    template <class T>
    static void Give(const Template<T>& templ, Platform::GameObject* object) {
        if (!object || !object->activeSelf()) return;
        if (Tamsort::Core::Runtime::FastPool* pool = Tamsort::Core::Runtime::FastPoolManager::GetPool(templ, true))
            pool->FastDestroy(object);
    }
};

}  // namespace Doll
