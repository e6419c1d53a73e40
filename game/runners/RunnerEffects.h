#pragma once
#include <glm/vec3.hpp>

#include "game/data/Enums.h"

namespace Platform {
class GameObject;
class TemplateStore;
}

namespace Doll {

// A visual effect of a runner (smoke, blood, fire, jump dust, push burst, slow) at a world position. It
// returns itself to its pool after `lifetime` seconds; the object is answered so a caller can make it follow.
Platform::GameObject* PlayRunnerEffect(EffectType type, const glm::vec3& position, float lifetime);
// Hands an effect back to its pool at once (one still following a runner that leaves the course).
void ReturnRunnerEffect(EffectType type, Platform::GameObject* effect);

// The particle templates of those effects, "Effects/<kind>".
void RegisterRunnerEffectTemplates(Platform::TemplateStore& store);

}  // namespace Doll
