#pragma once
#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Doll {

// The die's faces: the outward normal of each in the die's own frame and the number of pips it shows.
// Opposite faces add up to 7.
struct DiceFace {
    glm::vec3 normal;
    int value;
};
inline constexpr std::array<DiceFace, 6> kDiceFaces{{
    {{0, 1, 0}, 1},
    {{0, -1, 0}, 6},
    {{1, 0, 0}, 3},
    {{-1, 0, 0}, 4},
    {{0, 0, 1}, 2},
    {{0, 0, -1}, 5},
}};

// The number on top of a die turned by `rotation` (world up is +y): the face whose normal points most nearly
// up, so a die cocked against a wall still reads as the face it leans towards.
int TopFace(const glm::quat& rotation);

}  // namespace Doll
