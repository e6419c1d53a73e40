#pragma once

namespace Doll {

struct Config;
struct NameData;
class PlayerProfile;
struct SpriteCollection;

// What the runners read of the game's managers. Outside the game scenes (a bare engine) the tuning comes
// straight from the assets and there is no profile.
const Config& RunnerConfig();
const SpriteCollection& RunnerSprites();
NameData& RunnerNames();
PlayerProfile* RunnerProfile();
// The 1-based level number the analytics events carry.
int TrackedLevel();

}  // namespace Doll
