#include "game/runners/RunnerEffects.h"

#include "game/flow/Pool.h"
#include "game/hazards/HazardTemplates.h"
#include "platform/render/ParticleSystem.h"

namespace Doll {
namespace {

Pool::Template<RunnerEffect> TemplateOf(EffectType type) { return {RunnerEffectTemplate(type)}; }

void GiveBack(EffectType type, Platform::GameObject* object) {
    // Effects may have been following a runner: they wait in the pool on their own.
    object->transform().SetParent(nullptr, true);
    Pool::Give(TemplateOf(type), object);
}

}  // namespace

bool IsRunnerEffect(EffectType type) {
    switch (type) {
        case EffectType::Smoke:
        case EffectType::Blood:
        case EffectType::Fire:
        case EffectType::Jump:
        case EffectType::Push:
        case EffectType::Slow: return true;
        default: return false;
    }
}

std::string RunnerEffectTemplate(EffectType type) { return IsRunnerEffect(type) ? HazardTemplates::Effect(type) : ""; }

Platform::GameObject* PlayRunnerEffect(EffectType type, const glm::vec3& position, float lifetime) {
    RunnerEffect* effect = IsRunnerEffect(type) ? Pool::Take(TemplateOf(type), position) : nullptr;
    if (!effect) return nullptr;
    Platform::GameObject* object = effect->gameObject();
    if (auto* ps = object->GetComponent<Platform::ParticleSystem>()) {
        ps->Clear();
        ps->Play();
    }
    const Platform::ObjRef<Platform::GameObject> ref(object);
    // A timer rather than a routine: it still runs if the runner it follows leaves the scene first.
    effect->expiry = Platform::Tween::DelayedCall(lifetime, [type, ref] {
                         if (Platform::GameObject* o = ref.Get()) GiveBack(type, o);
                     }, /*ignoreTimeScale=*/false)
                         .SetLink(object);
    return object;
}

void ReturnRunnerEffect(EffectType type, Platform::GameObject* effect) {
    if (!IsRunnerEffect(type) || !effect) return;
    if (auto* fx = effect->GetComponent<RunnerEffect>()) fx->expiry.Kill();
    GiveBack(type, effect);
}

}  // namespace Doll
