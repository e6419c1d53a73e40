#pragma once
#include "model/data/CourseKinds.h"

namespace Platform {
class GameObject;
}

namespace Doll::HazardArt {

// The one-shot particle burst of an effect kind, not yet playing; nullptr for a value outside EffectType.
Platform::GameObject* BuildEffect(EffectType kind);

}  // namespace Doll::HazardArt
