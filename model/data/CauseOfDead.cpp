/*
 * Gives each cause of death two separate spellings, one per function, which group the causes
 * differently: ByGlass keeps its own name in ToString but joins ByFallOut as "Fall" in
 * DieTypeName.
 */
#include "model/data/CauseOfDead.h"

namespace Doll {

const char* ToString(CauseOfDead cause) {
    switch (cause) {
        case CauseOfDead::ByFallOut: return "ByFallOut";
        case CauseOfDead::BySaw: return "BySaw";
        case CauseOfDead::ByLaser:
        case CauseOfDead::ByLaserFence: return "ByLaze";
        case CauseOfDead::ByBake: return "ByBake";
        case CauseOfDead::ByGlass: return "ByGlass";
        case CauseOfDead::Tug: return "Tug";
        case CauseOfDead::Marble: return "Marble";
        case CauseOfDead::None: return "None";
    }
    return "None";
}

const char* DieTypeName(CauseOfDead cause) {
    switch (cause) {
        // The two lasers stay apart here, while ToString merges them.
        case CauseOfDead::BySaw: return "Saw";
        case CauseOfDead::ByLaserFence: return "Laze_Fence";
        case CauseOfDead::ByLaser: return "Laze_Boss";
        case CauseOfDead::ByFallOut:
        case CauseOfDead::ByGlass: return "Fall";
        case CauseOfDead::ByBake:
        case CauseOfDead::Tug:
        case CauseOfDead::Marble:
        case CauseOfDead::None: return "None";
    }
    // Catches a value outside the enumerators, such as 8.
    return "None";
}

}  // namespace Doll
