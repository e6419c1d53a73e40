#pragma once
#include <array>
#include <string>

#include "core/pool/ComponentTemplate.h"
#include "model/data/CourseKinds.h"

namespace Doll {

class EnemyTug;

// Template paths of the tug of war's pullers, one per NPCTugType ("TugPullers/Enemy", "TugPullers/Team").
// The tug station's assembly builds them.
struct TugTemplates {
    static constexpr size_t kKinds = 2;
    static std::string Puller(NPCTugType type);
    static std::array<Tamsort::Core::Runtime::ComponentTemplate<EnemyTug>, kKinds> Pullers();
};

}  // namespace Doll
