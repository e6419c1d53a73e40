#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "model/data/CourseKinds.h"

namespace Doll {

// The geometry of the cookies: the outline stamped in each, and the cells a cookie breaks into. Coordinates
// are the cookie's own x and z, in units, centred on it.
namespace CookieShapes {

constexpr int kShapes = 4;  // BakeType values 0..3

// The closed outline of a shape, fitted in a circle of radius 0.5 (the cookie scales it).
const std::vector<glm::vec2>& Outline(BakeType shape);
// Whether a point of the shape's own coordinates lies inside its outline.
bool Inside(BakeType shape, glm::vec2 point);
// The distance from a point to the outline.
float DistanceToOutline(BakeType shape, glm::vec2 point);

// How a cookie is cut: a disc of `radius`, the shape stamped at `shapeScale` times its outline. Coarse cells
// far from the outline break away in big chunks; along the outline they are split down to `fine`, so that the
// cutting gets careful near the shape, and along the rim down to `rim`.
struct Cut {
    float radius = 1.0f;
    float shapeScale = 1.25f;
    float coarse = 0.25f;
    float fine = 0.0625f;
    float rim = 0.125f;
};

// One fragment: a square cell, part of the shape (In) or of the cookie around it (Out) by its centre.
struct Cell {
    glm::vec2 centre;
    float size;
    CookiePieceType type;
};

// Every cell of a cookie of the shape (coarse cells row by row, each split in place); cells whose centre lies
// outside the disc are left out.
std::vector<Cell> CutCookie(BakeType shape, const Cut& cut = {});

}  // namespace CookieShapes
}  // namespace Doll
