#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Color.h"
#include "platform/render/Mesh.h"

namespace Platform {

// Collects vertices and triangles, then writes them into a Mesh. Reused from frame to frame (Clear keeps
// the storage), it builds run-time meshes such as a view cone without allocating.
class MeshBuilder {
public:
    void Clear();
    uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal = {0, 1, 0}, const glm::vec2& uv = {0, 0},
                       const Color& color = Colors::White);
    // Indices as given: clockwise seen from the front.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Orders the three so the front faces `outward`; degenerate triangles are dropped.
    void AddTriangleFacing(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward);
    // A quad a-b-c-d going clockwise seen from the front.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    // A flat-shaded triangle with its own three vertices, front facing `outward`.
    void AddFlatTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const Color& color,
                         const glm::vec3& outward);
    // Appends another builder's geometry moved by offset.
    void Append(const MeshBuilder& other, const glm::vec3& offset = {0, 0, 0});
    // Multiplies every texture coordinate (so a texture repeats over a large surface).
    void ScaleUVs(const glm::vec2& scale);
    // Gives each triangle its own vertices and its face normal: the faceted low-poly look.
    void Flatten();

    size_t vertexCount() const { return positions_.size(); }
    size_t triangleCount() const { return indices_.size() / 3; }
    const std::vector<glm::vec3>& positions() const { return positions_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

    void ApplyTo(Mesh& mesh) const;
    MeshPtr ToMesh(std::string name) const;

private:
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<Color> colors_;
    std::vector<uint32_t> indices_;
};

}  // namespace Platform
