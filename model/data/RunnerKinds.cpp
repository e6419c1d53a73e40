/*
 * Range check for stored runner numbers; NPC (2) is refused.
 */
#include "model/data/RunnerKinds.h"

namespace Doll {

bool IsValidRunnerType(int value) { return value == 0 || value == 1; }

}  // namespace Doll
