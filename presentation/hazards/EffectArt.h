#pragma once
#include "model/data/CourseKinds.h"

namespace Platform {
class GameObject;
}

namespace Doll::HazardArt {

// A one-shot particle burst of the effect kinds the course shows (glass shards, cookie crumbs, ash, puffs,
// glow, sparkles), not yet playing; nullptr for a kind without a look here.
Platform::GameObject* BuildEffect(EffectType kind);
bool HasEffectLook(EffectType kind);

}  // namespace Doll::HazardArt
