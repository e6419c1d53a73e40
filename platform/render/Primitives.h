#pragma once
#include <glm/vec3.hpp>

#include "platform/render/MeshBuilder.h"

namespace Platform::Primitives {

// Solid shapes centred on the origin (the cone stands on it), sized like the engine's own primitives.
// Each returns its geometry in a builder so shapes can be combined, flattened or tinted before becoming a mesh.
MeshBuilder Box(const glm::vec3& size = {1, 1, 1});
// Faces up (+y), centred, width along x and depth along z.
MeshBuilder Plane(float width = 10.0f, float depth = 10.0f, int segmentsX = 1, int segmentsZ = 1);
MeshBuilder Sphere(float radius = 0.5f, int segments = 16, int rings = 8);
// Along y; height is the whole length, caps included.
MeshBuilder Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12, int capRings = 3);
MeshBuilder Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
// Base on y = 0, apex at y = height.
MeshBuilder Cone(float radius = 0.5f, float height = 1.0f, int segments = 16);
// A ring round the y axis.
MeshBuilder Torus(float radius = 0.5f, float tube = 0.15f, int segments = 24, int sides = 8);

}  // namespace Platform::Primitives
