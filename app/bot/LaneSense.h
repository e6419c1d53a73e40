#pragma once
#include <glm/vec3.hpp>

namespace Doll {

// What the course itself tells a runner about a lane, through the physics scene: ground to stand on ahead,
// and solid things (tables, walls, gate posts) in the way.
namespace LaneSense {

// Is there something to stand on under (x, z), a little below a runner at height y?
bool Support(float x, float z, float y);
// The distance to the nearest solid thing in the lane of a runner at x (its body's width), up to `reach`;
// `reach` when there is none.
float ClearAhead(float x, float y, float z, float reach);
// Ground ahead with room on both sides, and nothing solid within `reach`.
bool GoodLane(float x, const glm::vec3& runner, float reach);

}  // namespace LaneSense

}  // namespace Doll
