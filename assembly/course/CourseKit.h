#pragma once
#include <string>

#include <glm/vec3.hpp>

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Doll {

class PieceKit;

// The course kit: the piece kinds every level is made of.
//
//   kind        params (defaults)                                   what it builds
//   Track       width 8, length 20, thickness 0.5, fallOut true     a slab tagged "Ground" with open edges the
//                                                                   runners can fall off, and a fall-out volume
//                                                                   below it
//   StartArea   width 8, length 15, lineZ 7, fallOut true           a Track with the start line and start arch
//   Goal        width 8, before 5.5, after 12, fallOut true          the goal: a trigger line across the track at
//                                                                   the piece's origin (the Goal component), the
//                                                                   podium rows past it, the finish arch
//   FallOut     size [16, 2, 20]                                     a trigger volume on layer LoseCheck: a runner
//                                                                   entering it has fallen off the course
//   Table       width 1.6, depth 0.7, height 0.9                    a table tagged "Table" that runners bump into
//                                                                   and NPCs sidestep
//   Tree, Rock  size (Tree 4, Rock 1)                               scenery beside the course, no collider
//   Backdrop    width 240, length 300, depth 7                      the sand far below the course
//   Template    template (a template path)                          a copy of another template (a module) placed
//                                                                   as a piece
//
// Hazards (doll, saws, laser fences, glass bridge, gates, stations) register their own kinds beside these.
void RegisterPieceKinds(PieceKit& kit);
void RegisterCourseKit(PieceKit& kit);

namespace CourseKit {

constexpr float kTrackWidth = 8.0f;
constexpr float kFallOutDepth = 3.0f;  // the top of a fall-out volume lies this far below the track's surface

// The parts of the kit, for pieces built elsewhere.
Platform::GameObject* Track(Platform::Transform& parent, float width, float length, float thickness, bool fallOut);
Platform::GameObject* FallOut(Platform::Transform& parent, const glm::vec3& size);

}  // namespace CourseKit
}  // namespace Doll
