#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "game/flow/ModuleCollection.h"
#include "model/data/CauseOfDead.h"
#include "model/data/RunnerKinds.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class AISpawnZone;
class DieEffect;
class Module;
class NPC;

// A loaded level: a start area, a course and a goal, and the NPC runners racing it. A designed level comes
// with its course; a generated one lays out modules between its start and its goal (and remembers them, so a
// replay or a restart rebuilds the same course).
class Level : public Platform::Component {
public:
    std::vector<Platform::ObjRef<NPC>> NPCs;  // in spawn order, shuffled once by SetInfo
    std::vector<Platform::ObjRef<DieEffect>> _dieEffects;  // the death bodies shown in this level
    Platform::ObjRef<AISpawnZone> aiSpawnZone;
    Platform::ObjRef<Platform::GameObject> startPoint;
    int totalPlayers = 0;  // NPCs to spawn; after SetInfo the NPCs and the player
    Platform::ObjRef<Platform::GameObject> goalModule;
    const ModuleCollection* moduleCollection = nullptr;
    int easyModulesNum = 0;
    int hardModulesNum = 0;
    std::vector<Platform::ObjRef<Module>> GOModules;
    float NPCUglyTypeRate = 0.0f;
    float NPCSmartTypeRate = 0.0f;
    float NPCSuperSmartTypeRate = 0.0f;

    // The start area is 11 units long and the goal stands 5.5 units past the last module.
    static constexpr float kStartAreaLength = 11.0f;
    static constexpr float kGoalGap = 5.5f;
    // A runner this far below the course has fallen off it, wherever it fell (clear of every fall-out volume too).
    static constexpr float kFallenBelow = -20.0f;

    int TotalPlayers() const { return totalPlayers; }
    void SetTotalPlayers(int value);

    // Tells the roster where the start is.
    void Awake() override;

    void SetNPCRate(int uglyRate, int smartRate, int superSmartRate);
    // A generated level builds its modules; then the NPCs are spawned and given their intelligence.
    void StartLevel();
    // Builds the modules of a generated course: the stored one while there is one, else a fresh draw.
    void GenLevel();
    void SpawnAIs();
    void SetInfo();
    void Play();
    void MoveNPC();
    NPC* InstantiateAI(const glm::vec3& pos);
    NPC* GetNPCByIndex(int index) const;
    void StopAllNPCs();
    void DestroyNPC(NPC* npc);
    void DestroyAllNPCs();
    // A death body from the pool, remembered so that clearing the level gives it back.
    DieEffect* InstantiateDieEffect(RunnerType runnerType, CauseOfDead cause, const glm::vec3& pos);
    void DestroyAllDieEffect();
    // A level that goes gives its death bodies back with it.
    void OnDestroy() override;
    // Runners below the course fall out as if they had met a fall-out volume.
    void Update() override;

    // Lays the module templates out along z after the start area, stores the course and moves the goal past it.
    void InstantiateModules(const std::vector<ModuleCollection::ModuleTemplate>& modules);

    // The arithmetic of laying modules end to end: each centre half its length past the end of the previous
    // piece, the goal kGoalGap past the end of the last.
    struct Layout {
        std::vector<float> centres;
        float goalZ = 0.0f;
    };
    static Layout LayOut(const std::vector<float>& lengths);

    // How n NPCs divide by the ugly and smart rates (percent; computed in single precision and truncated);
    // super-smart NPCs are the rest.
    struct IntelligenceSplit {
        int ugly = 0;
        int smart = 0;
        int superSmart = 0;
    };
    static IntelligenceSplit SplitIntelligence(int n, float uglyRate, float smartRate);

private:
    // The stored course's modules, or nothing (logged) when it names a module its lists do not have.
    std::vector<ModuleCollection::ModuleTemplate> StoredModules() const;
    std::vector<ModuleCollection::ModuleTemplate> FreshModules() const;
};

}  // namespace Doll
