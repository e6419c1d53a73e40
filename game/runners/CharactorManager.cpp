/*
 * Ranks the runners of a race at a fixed interval and switches their name tags. Add and Remove
 * maintain the charactors list by object identity; Ranking reorders that same list, so an index
 * into it is good only until the next ranking. Results leave through onRankRow for the panel and
 * SetCrown for the runner itself.
 */
#include "game/runners/CharactorManager.h"

#include <algorithm>

#include "game/runners/Charactor.h"
#include "game/runners/CharactorName.h"
#include "game/runners/RunnerContext.h"
#include "model/data/Config.h"
#include "platform/loop/Time.h"

namespace Doll {

void CharactorManager::Awake() {
    canSpawn = true;
    SetInfor();
}

void CharactorManager::Update() {
    coolDown -= Platform::Time::deltaTime();
    if (coolDown > 0.0f) return;
    Ranking();
    coolDown = kRankingInterval;
}

void CharactorManager::SetInfor() {
    charactors.clear();
    const Config& config = RunnerConfig();
    canSpawn = config.NPCRespawn;
    // Recorded only: no tag is switched here, that takes one of the two name methods below.
    hideName = config.hideNameCharacters;
}

void CharactorManager::Add(Charactor* charactor) {
    if (charactor && !Contains(charactor)) charactors.emplace_back(charactor);
}

void CharactorManager::Remove(Charactor* charactor) {
    std::erase_if(charactors, [&](const Platform::ObjRef<Charactor>& c) { return c.Get() == charactor; });
}

bool CharactorManager::Contains(const Charactor* charactor) const {
    return std::any_of(charactors.begin(), charactors.end(), [&](const auto& c) { return c.Get() == charactor; });
}

void CharactorManager::Ranking() {
    // A runner destroyed since it was listed is no longer in the race.
    std::erase_if(charactors, [](const Platform::ObjRef<Charactor>& c) { return !c; });
    if (charactors.empty()) return;
    // Distances must be fresh before the sort, whose comparator reads them; both steps dereference
    // entries unchecked and rely on the purge above.
    for (const auto& c : charactors) c->CalculateDistance(startPoint.z);
    std::stable_sort(charactors.begin(), charactors.end(),
                     [](const auto& a, const auto& b) { return a->distance > b->distance; });
    auto row = [this](int index, const Charactor& c) {
        // Without a listener the rows are skipped, but the sort and the crowns still happen.
        if (!onRankRow) return;
        const Doll::CharactorName* tag = c.CharactorName.Get();
        static const std::string kNone;
        onRankRow(index, tag ? tag->GetName() : kNone, tag ? tag->GetFlag() : kNone, c.type == TeamType::Player);
    };
    // Stays -1 when no player is listed, which fails the test after the loop, so no extra row is
    // sent.
    int playerIndex = -1;
    for (int i = 0; i < static_cast<int>(charactors.size()); ++i) {
        Charactor& c = *charactors[static_cast<size_t>(i)];
        if (c.type == TeamType::Player) playerIndex = i;
        if (i < kRankingRows) row(i, c);
        // Called for each runner, not just the leaders, so one that has fallen back is told its
        // new place too.
        c.SetCrown(i);
    }
    if (playerIndex >= kRankingRows) row(playerIndex, *charactors[static_cast<size_t>(playerIndex)]);
}

void CharactorManager::SetActiveNameCharactors(bool active) {
    for (const auto& c : charactors)
        if (c && c->CharactorName) c->CharactorName->ChangeState(active);
}

void CharactorManager::TurnOffNameNPCs() {
    for (const auto& c : charactors)
        if (c && c->type == TeamType::Enemy && c->CharactorName) c->CharactorName->ChangeState(false);
}

}  // namespace Doll
