/*
 * Reads a die by comparing how far each face's turned normal points up.
 */
#include "meta/luckyroll/DiceFaces.h"

#include <glm/geometric.hpp>

namespace Doll {

int TopFace(const glm::quat& rotation) {
    int top = kDiceFaces[0].value;
    // Below -1, the least a unit normal can give, so the first face always replaces it.
    float best = -2.0f;
    for (const DiceFace& face : kDiceFaces) {
        const float up = glm::dot(rotation * face.normal, glm::vec3(0, 1, 0));
        if (up > best) {
            best = up;
            top = face.value;
        }
    }
    return top;
}

}  // namespace Doll
