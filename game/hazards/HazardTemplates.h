#pragma once
#include <array>
#include <cstddef>
#include <map>
#include <string>

#include "core/pool/ComponentTemplate.h"
#include "model/data/Enums.h"

namespace Doll {

class DieEffect;
class Effect;

// Template paths of the hazards' objects: the doll's beam, the timed effects ("Effects/<kind>") and the death
// bodies ("DieEffects/<runner type>/<die type>"). RegisterHazardTemplates (assembly/hazards) builds them.
struct HazardTemplates {
    static constexpr const char* Laze = "Hazards/Laze";
    static constexpr size_t kEffectKinds = 12;  // EffectType values 0..11
    static constexpr size_t kDieKinds = 2;      // DieType values 0..1
    static constexpr RunnerType kRunnerTypes[] = {RunnerType::Imposter, RunnerType::Poppy, RunnerType::NPC};
    static constexpr DieType kDieTypes[] = {DieType::Saw, DieType::Laze};

    template <class T>
    using Template = Tamsort::Core::Runtime::ComponentTemplate<T>;

    static std::string Effect(EffectType type);
    static std::string DieEffect(RunnerType runner, DieType die);
    // Every effect kind by EffectType value, and every body by runner type and then DieType value.
    static std::array<Template<Doll::Effect>, kEffectKinds> Effects();
    static std::map<RunnerType, std::array<Template<Doll::DieEffect>, kDieKinds>> DieEffects();
};

}  // namespace Doll
