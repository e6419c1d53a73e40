/*
 * Ties the bridge, gate and booster builders to the kind names levels use.
 */
#include "assembly/hazards/BridgeGatePieces.h"

#include "game/course/PieceKit.h"

namespace Doll {

void RegisterBridgeGatePieces(PieceKit& kit) {
    kit.Register("GlassBridge", BuildGlassBridge);
    kit.Register("Door", BuildDoor);
    kit.Register("BoosterPickup", BuildBoosterPickup);
}

}  // namespace Doll
