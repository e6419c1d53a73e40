#include "model/data/SkinKinds.h"

namespace Doll {

bool IsValidHat(int value) { return (value >= 0 && value < kHatKinds) || value == 99; }
bool IsValidBody(int value) { return (value >= 0 && value < kBodyKinds) || value == 99; }
bool IsValidPet(int value) { return (value >= 0 && value < kPetKinds) || value == 99; }

}  // namespace Doll
