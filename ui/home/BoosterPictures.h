#pragma once
#include "model/data/BoosterType.h"
#include "platform/render/Texture.h"

namespace Doll {

// The picture of each booster, drawn in code once: a badge with the booster's sign (a bolt for SpeedRun, a
// shockwave for Push, a snowflake for FreezeEnemy, a coin for FreeGold, a fist for PushHarder). The panel and
// the pickups on the course show the same picture.
// nullptr for a value that is no booster.
Platform::TexturePtr BoosterPicture(BoosterType type);

}  // namespace Doll
