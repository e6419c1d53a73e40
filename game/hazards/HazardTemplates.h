#pragma once
#include <array>
#include <cstddef>
#include <map>
#include <string>

#include "core/pool/ComponentTemplate.h"
#include "model/data/CauseOfDead.h"
#include "model/data/CourseKinds.h"
#include "model/data/RunnerKinds.h"

namespace Doll {

class DieEffect;
class Effect;

// Template paths of the hazards' objects: the doll's beam, the timed effects of every kind, the course's and
// the runners' ("Effects/<kind>"), and the death bodies ("DieEffects/<runner type>/Saw" cut in pieces,
// ".../Laze" burnt). RegisterHazardTemplates (assembly/hazards) builds them.
struct HazardTemplates {
    static constexpr const char* Laser = "Hazards/Laze";
    static constexpr size_t kEffectKinds = 12;  // EffectType values 0..11
    static constexpr RunnerType kRunnerTypes[] = {RunnerType::Imposter, RunnerType::Poppy, RunnerType::NPC};
    // The kinds of death body by DieKind, each named by a cause that leaves it: a saw's, then a laser's.
    static constexpr size_t kDieKinds = 2;
    static constexpr CauseOfDead kDieCauses[kDieKinds] = {CauseOfDead::BySaw, CauseOfDead::ByLaser};

    template <class T>
    using Template = Tamsort::Core::Runtime::ComponentTemplate<T>;

    // The kind of body a death leaves: 0 a saw's, 1 a laser's (the fence's as the doll's); kDieKinds for a
    // death that leaves none.
    static constexpr size_t DieKind(CauseOfDead cause) {
        switch (cause) {
            case CauseOfDead::BySaw: return 0;
            case CauseOfDead::ByLaser:
            case CauseOfDead::ByLaserFence: return 1;
            default: return kDieKinds;
        }
    }

    static std::string Effect(EffectType type);
    // The body of a saw's or a laser's death.
    static std::string DieEffect(RunnerType runner, CauseOfDead cause);
    // Every effect kind by EffectType value, and every body by runner type and then DieKind.
    static std::array<Template<Doll::Effect>, kEffectKinds> Effects();
    static std::map<RunnerType, std::array<Template<Doll::DieEffect>, kDieKinds>> DieEffects();
};

}  // namespace Doll
