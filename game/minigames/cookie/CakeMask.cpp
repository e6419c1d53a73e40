/*
 * Returns the sign's whole game object to the pool, chosen by _bakeType.
 */
#include "game/minigames/cookie/CakeMask.h"

#include "game/flow/Pool.h"
#include "game/hazards/HazardContext.h"

namespace Doll {

void CakeMask::Destroy() { GamePool().DestroyCakeMask(_bakeType, gameObject()); }

}  // namespace Doll
