/*
 * Keeps the list of runners and turns their progress along z into places. Update counts a cooldown
 * down and calls Ranking, which drops destroyed runners, measures the rest from startPoint, sorts
 * the list in place and then hands out panel rows and crowns. SetInfo empties the list, so runners
 * have to be added after it; Awake calls it too.
 */
#include "game/runners/CharacterManager.h"

#include <algorithm>

#include "game/runners/Character.h"
#include "game/runners/CharacterName.h"
#include "game/runners/RunnerContext.h"
#include "model/data/Config.h"
#include "platform/loop/Time.h"

namespace Doll {

void CharacterManager::Awake() {
    canSpawn = true;
    SetInfo();
}

void CharacterManager::Update() {
    coolDown -= Platform::Time::deltaTime();
    if (coolDown > 0.0f) return;
    Ranking();
    // Set afresh rather than added to, so any overrun is dropped: with frames of 0.2 s the ranking
    // comes every 0.6 s, not every 0.5 s.
    coolDown = kRankingInterval;
}

void CharacterManager::SetInfo() {
    characters.clear();
    const Config& config = RunnerConfig();
    canSpawn = config.NPCRespawn;
    hideName = config.hideNameCharacters;
}

void CharacterManager::Add(Character* character) {
    // A runner listed twice would take two places in the ranking.
    if (character && !Contains(character)) characters.emplace_back(character);
}

void CharacterManager::Remove(Character* character) {
    std::erase_if(characters, [&](const Platform::ObjRef<Character>& c) { return c.Get() == character; });
}

bool CharacterManager::Contains(const Character* character) const {
    return std::any_of(characters.begin(), characters.end(), [&](const auto& c) { return c.Get() == character; });
}

void CharacterManager::Ranking() {
    // A runner destroyed since it was listed is no longer in the race.
    std::erase_if(characters, [](const Platform::ObjRef<Character>& c) { return !c; });
    if (characters.empty()) return;
    for (const auto& c : characters) c->CalculateDistance(startPoint.z);
    // Stable, so runners level on distance keep their order from the last ranking instead of
    // swapping places.
    std::stable_sort(characters.begin(), characters.end(),
                     [](const auto& a, const auto& b) { return a->distance > b->distance; });
    auto row = [this](int index, const Character& c) {
        if (!onRankRow) return;
        const Doll::CharacterName* tag = c.CharacterName.Get();
        static const std::string kNone;
        onRankRow(index, tag ? tag->GetName() : kNone, tag ? tag->GetFlag() : kNone, c.type == TeamType::Player);
    };
    int playerIndex = -1;
    for (int i = 0; i < static_cast<int>(characters.size()); ++i) {
        Character& c = *characters[static_cast<size_t>(i)];
        if (c.type == TeamType::Player) playerIndex = i;
        if (i < kRankingRows) row(i, c);
        c.SetCrown(i);
    }
    // A player outside the first rows gets one extra row: at index 8 the callback runs for 0 to 5
    // and then for 8.
    if (playerIndex >= kRankingRows) row(playerIndex, *characters[static_cast<size_t>(playerIndex)]);
}

void CharacterManager::SetActiveNameCharacters(bool active) {
    for (const auto& c : characters)
        if (c && c->CharacterName) c->CharacterName->ChangeState(active);
}

void CharacterManager::TurnOffNameNPCs() {
    for (const auto& c : characters)
        if (c && c->type == TeamType::Enemy && c->CharacterName) c->CharacterName->ChangeState(false);
}

}  // namespace Doll
