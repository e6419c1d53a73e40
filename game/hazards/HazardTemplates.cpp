/*
 * Builds template paths from effect kinds, runner types and causes of death, singly or as whole
 * tables. Effects and DieEffects fill their tables through the single-path functions, so both
 * routes give the same strings.
 */
#include "game/hazards/HazardTemplates.h"

#include "game/hazards/DieEffect.h"
#include "game/hazards/Effect.h"

namespace Doll {
namespace {

// Indexed by EffectType value, so the order must follow the enum: value 1 gives
// "Effects/BreakGlass".
constexpr const char* kEffectNames[HazardTemplates::kEffectKinds] = {
    "HitCake", "BreakGlass", "Smoke", "Ashe", "Fire", "Blood", "Jump", "Push", "Disappear", "Glow", "Slow",
    "DisappearRoll"};

const char* RunnerName(RunnerType runner) {
    switch (runner) {
        case RunnerType::Imposter: return "Imposter";
        case RunnerType::Poppy: return "Poppy";
        case RunnerType::NPC: break;
    }
    return "NPC";
}

}  // namespace

std::string HazardTemplates::Effect(EffectType type) {
    const size_t kind = static_cast<size_t>(type);
    return std::string("Effects/") + (kind < kEffectKinds ? kEffectNames[kind] : "Unknown");
}

std::string HazardTemplates::DieEffect(RunnerType runner, CauseOfDead cause) {
    // Every cause that is not a saw's gets "/Laze", even one for which DieKind reports no body, so
    // check DieKind first.
    return std::string("DieEffects/") + RunnerName(runner) + (DieKind(cause) == 0 ? "/Saw" : "/Laze");
}

std::array<HazardTemplates::Template<Doll::Effect>, HazardTemplates::kEffectKinds> HazardTemplates::Effects() {
    std::array<Template<Doll::Effect>, kEffectKinds> out;
    for (size_t kind = 0; kind < kEffectKinds; ++kind) out[kind].path = Effect(static_cast<EffectType>(kind));
    return out;
}

std::map<RunnerType, std::array<HazardTemplates::Template<Doll::DieEffect>, HazardTemplates::kDieKinds>>
HazardTemplates::DieEffects() {
    std::map<RunnerType, std::array<Template<Doll::DieEffect>, kDieKinds>> out;
    // kDieCauses holds one cause per kind, which fills each slot once; ByLaserFence shares slot 1
    // with ByLaser.
    for (RunnerType runner : kRunnerTypes)
        for (CauseOfDead cause : kDieCauses) out[runner][DieKind(cause)].path = DieEffect(runner, cause);
    return out;
}

}  // namespace Doll
