/*
 * Answers the runners' questions from the game manager while one exists and from the shared game
 * data otherwise, deciding anew on each call; the profile has no such fallback and is null then.
 */
#include "game/runners/RunnerContext.h"

#include "game/flow/GameData.h"
#include "game/flow/GameManager.h"

namespace Doll {

const Config& RunnerConfig() {
    if (GameManager* gm = GameManager::Instance()) return gm->config;
    return GameData::Shared().config;
}

const SpriteCollection& RunnerSprites() {
    if (GameManager* gm = GameManager::Instance()) return gm->spriteCollection;
    return GameData::Shared().spriteCollection;
}

NameData& RunnerNames() {
    if (GameManager* gm = GameManager::Instance()) return gm->names;
    // Handed-out names are remembered even without a game manager, so repeats stay rare there too.
    static NameData standalone = GameData::Shared().names;
    return standalone;
}

PlayerProfile* RunnerProfile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->PlayerProfile.get() : nullptr;
}

// With no profile the level counts as 0, so 1 is reported; a saved level of 4 gives 5.
int TrackedLevel() {
    const PlayerProfile* profile = RunnerProfile();
    return (profile ? profile->level : 0) + 1;
}

}  // namespace Doll
