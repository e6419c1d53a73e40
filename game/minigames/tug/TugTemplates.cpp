/*
 * Maps a puller kind to its template path and builds one template per kind, stored in kind order.
 */
#include "game/minigames/tug/TugTemplates.h"

#include "game/minigames/tug/EnemyTug.h"

namespace Doll {

std::string TugTemplates::Puller(NPCTugType type) {
    return type == NPCTugType::EnemyTug ? "TugPullers/Enemy" : "TugPullers/Team";
}

std::array<Tamsort::Core::Runtime::ComponentTemplate<EnemyTug>, TugTemplates::kKinds> TugTemplates::Pullers() {
    std::array<Tamsort::Core::Runtime::ComponentTemplate<EnemyTug>, kKinds> out;
    // The index is cast to NPCTugType, so its values must run from 0 to kKinds - 1.
    for (size_t i = 0; i < out.size(); ++i) out[i].path = Puller(static_cast<NPCTugType>(i));
    return out;
}

}  // namespace Doll
