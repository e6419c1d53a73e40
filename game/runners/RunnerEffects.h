#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "model/data/CourseKinds.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
}

namespace Doll {

// A pooled effect of a runner: plays its particles once taken, and goes back to its pool when its lifetime is
// over.
class RunnerEffect : public Platform::Component {
public:
    EffectType kind = EffectType::Smoke;
    Platform::TweenRef expiry;
};

// The runners' own effects (smoke, blood, fire, jump dust, push burst, slow); the hazards pool the others.
bool IsRunnerEffect(EffectType type);
// The template of a runner's effect, "Effects/<kind>"; empty for the hazards' kinds.
std::string RunnerEffectTemplate(EffectType type);

// A visual effect of a runner at a world position. It returns itself to its pool after `lifetime` seconds; the
// object is answered so a caller can make it follow.
Platform::GameObject* PlayRunnerEffect(EffectType type, const glm::vec3& position, float lifetime);
// Hands an effect back to its pool at once (one still following a runner that leaves the course).
void ReturnRunnerEffect(EffectType type, Platform::GameObject* effect);

}  // namespace Doll
