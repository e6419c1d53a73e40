/*
 * Names causes of death for output and tells whether a raw integer is accepted as an item kind or
 * runner type, so a number can be tested before it is cast to its enum.
 */
#include "model/data/Enums.h"

namespace Doll {

const char* ToString(CauseOfDead cause) {
    switch (cause) {
        case CauseOfDead::ByFallOut: return "ByFallOut";
        case CauseOfDead::BySaw: return "BySaw";
        case CauseOfDead::ByLaze: return "ByLaze";
        case CauseOfDead::ByBake: return "ByBake";
        case CauseOfDead::ByGlass: return "ByGlass";
        case CauseOfDead::Tug: return "Tug";
        case CauseOfDead::Marble: return "Marble";
        case CauseOfDead::None: return "None";
    }
    return "None";
}

// With 14 hat kinds, 13 and 99 pass while 14 and -1 fail. A kind added to an enum needs its count
// raised too, or it is rejected here.
bool IsValidHat(int value) { return (value >= 0 && value < kHatKinds) || value == 99; }
bool IsValidBody(int value) { return (value >= 0 && value < kBodyKinds) || value == 99; }
bool IsValidPet(int value) { return (value >= 0 && value < kPetKinds) || value == 99; }
bool IsValidRunnerType(int value) { return value == 0 || value == 1; }

}  // namespace Doll
