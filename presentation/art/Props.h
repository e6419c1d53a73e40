#pragma once
#include <array>

#include <glm/vec3.hpp>

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Doll::Props {

// A stretch of course: a tiled floor `width` across and `length` long from its origin along +z, with low
// pink walls on both sides.
Platform::GameObject* TrackTile(float width, float length, Platform::Transform* parent = nullptr);
// A painted stripe across the track (start or finish), `width` across.
Platform::GameObject* Line(float width, bool finish, Platform::Transform* parent = nullptr);
// A saw blade standing on its arm; the blade object (child "Blade") spins about its local z axis.
Platform::GameObject* SawBlade(Platform::Transform* parent = nullptr);
// Two posts `gap` apart along x with glowing caps; beams go between the children named "Anchor".
Platform::GameObject* LaserPosts(float gap, Platform::Transform* parent = nullptr);
// A see-through tile of the glass bridge, 2 x 2.
Platform::GameObject* GlassTile(Platform::Transform* parent = nullptr);
// A round cookie with a shape pressed into it: 0 circle, 1 triangle, 2 star, 3 umbrella (arc).
Platform::GameObject* Cookie(int shape, Platform::Transform* parent = nullptr);
// Scenery beside the course.
Platform::GameObject* Tree(float height, Platform::Transform* parent = nullptr);
Platform::GameObject* Rock(float size, Platform::Transform* parent = nullptr);

}  // namespace Doll::Props
