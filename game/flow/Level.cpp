/*
 * Builds the course and runs the NPC field of one level. StartLevel generates a course if the
 * controller says so, spawns the NPCs and then shares out their intelligence types by the rates,
 * so SetNPCRate has to be called before it. A generated course is recorded in the profile and
 * rebuilt from there until the record is cleared. NPCs and die effects are borrowed from the pool
 * and must be given back before the level goes.
 */
#include "game/flow/Level.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "game/flow/AISpawnZone.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Module.h"
#include "game/flow/ViewEvents.h"
#include "game/hazards/DieEffect.h"
#include "game/hazards/LoseCheck.h"
#include "game/runners/CharacterManager.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "game/runners/Player.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"

namespace Doll {
namespace {

using ModuleTemplate = ModuleCollection::ModuleTemplate;

// Fisher-Yates: each place from the end downwards swaps with one at or before it. A list of one or
// none is left alone.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(Platform::Random::Range(0, i + 1))]);
}

CharacterManager* Roster() {
    GameController* game = GameController::Instance();
    return game ? game->characterManager.Get() : nullptr;
}

PlayerProfile* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->PlayerProfile.get() : nullptr;
}

const Pool* Pools() {
    GameManager* gm = GameManager::Instance();
    return gm ? &gm->pool : nullptr;
}

}  // namespace

// Every change of the count goes through here, so that listeners to RunnerCountEvent see the same
// number.
void Level::SetTotalPlayers(int value) {
    totalPlayers = value;
    Tamsort::Core::Runtime::EventManager::Instance().Raise(RunnerCountEvent(value));
}

void Level::Awake() {
    NPCs.clear();
    GOModules.clear();
    if (CharacterManager* roster = Roster(); roster && startPoint)
        roster->SetStartPoint(startPoint->transform().position());
}

void Level::SetNPCRate(int uglyRate, int smartRate, int superSmartRate) {
    NPCUglyTypeRate = static_cast<float>(uglyRate);
    // Sharing out uses the first two rates; super-smart NPCs are whatever SplitIntelligence has
    // left over.
    NPCSmartTypeRate = static_cast<float>(smartRate);
    NPCSuperSmartTypeRate = static_cast<float>(superSmartRate);
}

void Level::StartLevel() {
    GameController* game = GameController::Instance();
    if (game && game->isGenRandomLevel) GenLevel();
    SpawnAIs();
    SetInfo();
}

// Places modules end to end along z, where b is the centre of the last piece and c half its
// length. With a start area of length S and modules of 20 and 30, the centres are S + 10 and S +
// 35, and the goal lies at S + 50 + kGoalGap. With no modules it lies at S + kGoalGap.
Level::Layout Level::LayOut(const std::vector<float>& lengths) {
    Layout layout;
    float b = kStartAreaLength * 0.5f;
    float c = kStartAreaLength * 0.5f;
    for (float length : lengths) {
        b += c + length / 2.0f;
        layout.centres.push_back(b);
        c = length / 2.0f;
    }
    layout.goalZ = b + c + kGoalGap;
    return layout;
}

// Rounds the first two shares down and gives the rest to super-smart, so the parts always add up
// to n. For 19 NPCs at 30 and 40 percent, 5.7 becomes 5, 7.6 becomes 7, and 7 remain. The clamps
// keep rates above 100 or below 0 from breaking that sum.
Level::IntelligenceSplit Level::SplitIntelligence(int n, float uglyRate, float smartRate) {
    IntelligenceSplit split;
    const float count = static_cast<float>(n);
    split.ugly = std::clamp(static_cast<int>(uglyRate * count / 100.0f), 0, n);
    split.smart = std::clamp(static_cast<int>(smartRate * count / 100.0f), 0, n - split.ugly);
    split.superSmart = n - split.ugly - split.smart;
    return split;
}

// An empty result means there is no usable stored course, and GenLevel then makes a new one. A
// single index outside its list rejects the whole record, since a partly restored course would be
// a different one.
std::vector<ModuleTemplate> Level::StoredModules() const {
    PlayerProfile* profile = Profile();
    if (!profile || !profile->LevelRandomProfile.HasStoredCourse() || !moduleCollection) return {};
    const LevelRandomProfile& stored = profile->LevelRandomProfile;
    if (stored.module.empty() || stored.module.size() != stored.index.size()) {
        Platform::Log::Error("The stored course is empty or torn; a new course is generated");
        return {};
    }
    std::vector<ModuleTemplate> modules;
    for (size_t i = 0; i < stored.module.size(); ++i) {
        // The stored type is an integer where 0 means the easy list and any other value the hard
        // one; the index counts within that list.
        const auto& list = stored.module[i] != 0 ? moduleCollection->hardModules : moduleCollection->easyModules;
        const int index = stored.index[i];
        if (index < 0 || index >= static_cast<int>(list.size())) {
            Platform::Log::Error("The stored course names module " + std::to_string(index) + " of a list of " +
                                   std::to_string(list.size()) + "; a new course is generated");
            return {};
        }
        modules.push_back(list[static_cast<size_t>(index)]);
    }
    return modules;
}

std::vector<ModuleTemplate> Level::FreshModules() const {
    std::vector<ModuleTemplate> modules;
    if (!moduleCollection) {
        Platform::Log::Error("Level \"" + gameObject()->name() + "\" has no module collection; its course is empty");
        return modules;
    }
    for (int i = 0; i < easyModulesNum; ++i) modules.push_back(moduleCollection->GetRandomEasyModule());
    for (int i = 0; i < hardModulesNum; ++i) modules.push_back(moduleCollection->GetRandomHardModule());
    // Mixes the two kinds, which would otherwise come as all easy modules followed by all hard
    // ones.
    Shuffle(modules);
    return modules;
}

void Level::GenLevel() {
    std::vector<ModuleTemplate> modules = StoredModules();
    if (modules.empty()) modules = FreshModules();
    InstantiateModules(modules);
}

// Replaces the current modules with copies of the given templates, spaced by the same sum as
// LayOut but with lengths taken from the instantiated modules. A template that yields no Module is
// skipped before b and c change, so it leaves no gap.
void Level::InstantiateModules(const std::vector<ModuleTemplate>& modules) {
    for (const auto& module : GOModules)
        if (Module* m = module.Get()) Platform::Destroy(m->gameObject());
    GOModules.clear();

    std::vector<int> types, indices;
    float b = kStartAreaLength * 0.5f;
    float c = kStartAreaLength * 0.5f;
    for (const ModuleTemplate& templ : modules) {
        Platform::GameObject* copy = Platform::Instantiate(templ.path, &transform());
        Module* module = copy ? copy->GetComponent<Module>() : nullptr;
        if (!module) {
            Platform::Log::Error("Module template \"" + templ.path + "\" has no Module; skipped");
            if (copy) Platform::Destroy(copy);
            continue;
        }
        b += c + module->length / 2.0f;
        copy->transform().SetLocalPosition({0.0f, 0.0f, b});
        GOModules.emplace_back(module);
        types.push_back(static_cast<int>(module->ModuleType));
        indices.push_back(module->index);
        c = module->length / 2.0f;
    }
    // Records only the modules really placed, as two lists of equal length; StoredModules rejects
    // lists whose lengths differ.
    if (PlayerProfile* profile = Profile()) profile->LevelRandomProfile.Save(types, indices);
    if (Platform::GameObject* goal = goalModule.Get()) goal->transform().SetPosition({0.0f, 0.0f, b + c + kGoalGap});
}

void Level::SpawnAIs() {
    if (!aiSpawnZone) {
        Platform::Log::Error("Level \"" + gameObject()->name() + "\" has no NPC spawn zone");
        return;
    }
    // At this point totalPlayers is the number of NPCs to spawn. SetInfo then sets it to the NPCs
    // present plus the player: 19 spawned give 20.
    for (int i = 0; i < totalPlayers; ++i) InstantiateAI(aiSpawnZone->RandomPos());
}

NPC* Level::InstantiateAI(const glm::vec3& pos) {
    const Pool* pool = Pools();
    NPC* npc = pool ? pool->InstantiateNPC(pos) : nullptr;
    if (!npc) {
        Platform::Log::Error("No NPC could be taken from the pool");
        return nullptr;
    }
    npc->SetInfo();
    NPCs.emplace_back(npc);
    return npc;
}

// Counts the NPCs that exist and deals out their types. Shuffling first keeps type independent of
// spawn order; with a split of 5, 7 and 7, places 0-4 become Ugly, 5-11 Smart and 12-18
// SuperSmart. The shuffle also fixes the order that GetNPCByIndex sees.
void Level::SetInfo() {
    std::erase_if(NPCs, [](const Platform::ObjRef<NPC>& npc) { return !npc; });
    SetTotalPlayers(static_cast<int>(NPCs.size()) + 1);
    const int n = static_cast<int>(NPCs.size());
    const IntelligenceSplit split = SplitIntelligence(n, NPCUglyTypeRate, NPCSmartTypeRate);
    Shuffle(NPCs);
    for (int p = 0; p < n; ++p) {
        const IntelligenceType type = p < split.ugly                 ? IntelligenceType::Ugly
                                      : p < split.ugly + split.smart ? IntelligenceType::Smart
                                                                     : IntelligenceType::SuperSmart;
        NPCs[static_cast<size_t>(p)]->SetType(type);
    }
}

void Level::Play() {
    for (const auto& ref : NPCs)
        // An NPC given back to the pool (no respawning) is no longer in this race.
        if (NPC* npc = ref.Get(); npc && npc->gameObject()->activeInHierarchy()) npc->Play();
}

void Level::MoveNPC() {
    for (const auto& ref : NPCs)
        if (NPC* npc = ref.Get()) npc->AiBehaviour->ChangeState(AIState::Move);
}

// Returns null for an index out of range and for an NPC that no longer exists, so callers must
// check.
NPC* Level::GetNPCByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(NPCs.size())) return nullptr;
    return NPCs[static_cast<size_t>(index)].Get();
}

void Level::StopAllNPCs() {
    for (const auto& ref : NPCs) {
        NPC* npc = ref.Get();
        if (!npc) continue;
        npc->AiBehaviour->ChangeState(AIState::Idle);
        npc->AiBehaviour->Stop();
    }
}

void Level::Update() {
    // Inactive runners are left out: an NPC lying in the pool must not count as falling again on
    // each frame.
    const auto below = [](const Character& runner) {
        return runner.gameObject()->activeInHierarchy() && runner.transform().position().y < kFallenBelow;
    };
    if (GameController* game = GameController::Instance(); game && game->player && below(*game->player))
        LoseCheck::Fall(*game->player);
    // By index: a fallen NPC may be respawned or pooled, never removed from the list.
    for (size_t i = 0; i < NPCs.size(); ++i)
        if (NPC* npc = NPCs[i].Get(); npc && below(*npc)) LoseCheck::Fall(*npc);
}

// Takes a dead NPC out of play. While the roster allows spawning it is respawned; otherwise it is
// moved to the start point and returned to the pool. It stays in NPCs either way, so Update can
// call this during its loop and Play has to skip inactive entries.
void Level::DestroyNPC(NPC* npc) {
    if (!npc) return;
    npc->AiBehaviour->ChangeState(AIState::Dead);
    CharacterManager* roster = Roster();
    if (roster && roster->canSpawn) {
        npc->RespawnNPC();
        return;
    }
    if (startPoint) npc->transform().SetPosition(startPoint->transform().position());
    if (const Pool* pool = Pools()) pool->DestroyNPC(npc->gameObject());
}

// Gives back every NPC and empties the list; GameController::LoadLevel calls it before destroying
// the level.
void Level::DestroyAllNPCs() {
    const Pool* pool = Pools();
    for (const auto& ref : NPCs) {
        NPC* npc = ref.Get();
        if (!npc) continue;
        npc->Stop();
        if (pool) pool->DestroyNPC(npc->gameObject());
    }
    NPCs.clear();
}

// Returns null when there is no pool or it hands out no body. A body taken is remembered, so that
// OnDestroy can return those still lying about.
DieEffect* Level::InstantiateDieEffect(RunnerType runnerType, CauseOfDead cause, const glm::vec3& pos) {
    const Pool* pool = Pools();
    DieEffect* body = pool ? pool->InstantiateDieEffect(runnerType, cause, pos) : nullptr;
    if (!body) return nullptr;
    // Bodies already back in their pool are no longer this level's to give back.
    std::erase_if(_dieEffects, [](const auto& ref) { return !ref || !ref->gameObject()->activeSelf(); });
    _dieEffects.emplace_back(body);
    return body;
}

void Level::DestroyAllDieEffect() {
    for (const auto& ref : _dieEffects)
        if (DieEffect* body = ref.Get()) body->Destroy();
    _dieEffects.clear();
}

// Returns only the bodies; the NPCs have their own path through DestroyAllNPCs.
void Level::OnDestroy() {
    // At shutdown the pools may have gone first: there is nothing left to give the bodies back to.
    if (Tamsort::Core::Runtime::FastPoolManager::Instance()) DestroyAllDieEffect();
}

}  // namespace Doll
