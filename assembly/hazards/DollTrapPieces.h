#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Doll {

class PieceKit;
class PieceParams;

// The course pieces of the doll and the traps.
//
//   kind        params (defaults)                                what it builds
//   Doll        scale 1.5, timerotate 0.6, timeWaitToResetHead 2,   the doll facing -z (towards the start) with
//               timeWaitToStartRotate 4, timeLazed 5,              her view cone on the ground in front of her,
//               deltaLazeTime 0.05, viewRadius 50, viewAngle 90,   playing red light, green light; she stands
//               meshResolution 10, edgeResolveIterations 1,        on a solid base, so place her beside the
//               edgeDstThreshold 0.5                               track or past its end
//   Saw         length 4, offset 0.5                             a fixed saw on a short rail along local z
//   SawRail     length 4, offset 0.5, speed 2                    a saw running there and back along a rail
//                                                                `length` long (local z) at `speed` units/s;
//                                                                `offset` places the blade on the rail
//   LaserFence  length 8.6, active true                          two posts `length` apart across local x with
//                                                                three beams between them, deadly to cross
//
// Walls that hide runners from the doll go on the "Hide" layer: the doll's sight and cone stop at them.
void RegisterDollTrapPieces(PieceKit& kit);

Platform::GameObject* BuildDollPiece(const PieceParams& params, Platform::Transform& parent);
Platform::GameObject* BuildSawPiece(const PieceParams& params, Platform::Transform& parent, bool moving);
Platform::GameObject* BuildLaserFencePiece(const PieceParams& params, Platform::Transform& parent);

}  // namespace Doll
