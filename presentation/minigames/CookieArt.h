#pragma once
#include <vector>

#include "game/minigames/cookie/CookieShapes.h"
#include "platform/render/Color.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Doll::CookieArt {

constexpr float kThickness = 0.08f;  // of the cookie; its top lies this high over its origin

struct Fragment {
    Platform::GameObject* object;
    CookieShapes::Cell cell;
};

struct Cookie {
    Platform::GameObject* root;
    std::vector<Fragment> fragments;
};

// A cookie lying on its object's origin: one square slab per cell, with a hair of a gap between them, and the
// stamp's groove along the outline over them. The shape is a shade darker than the cookie round it.
Cookie Build(BakeType shape, const std::vector<CookieShapes::Cell>& cells, float shapeScale);

// A gate's sign: a white plate with the shape on it, facing -z once turned by (90, 0, 0) as a gate turns it.
Platform::GameObject* BuildSign(BakeType shape);

// The colour of each shape's gate and sign, by BakeType.
Platform::Color ShapeColor(BakeType shape);

}  // namespace Doll::CookieArt
