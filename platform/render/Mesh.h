#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Color.h"
#include "platform/render/GpuContext.h"
#include "platform/util/Bounds.h"

namespace Platform {

// Triangle mesh data. Front faces wind clockwise seen from outside, as the engine the game was designed for
// does; normals point out of the front face. Vertex arrays are kept on the CPU; the GPU buffers are made on
// the first draw and refreshed only after a change, so a mesh built once is uploaded once.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    size_t vertexCount() const { return vertices_.size(); }

    // Setting vertices keeps the other arrays only when their length still matches.
    void SetVertices(std::vector<glm::vec3> v);
    void SetNormals(std::vector<glm::vec3> n);
    void SetUVs(std::vector<glm::vec2> uv);
    void SetColors(std::vector<Color> c);
    // Indices into the vertices, three per triangle. Out-of-range indices are refused (logged) and the
    // triangles left as they were.
    bool SetTriangles(std::vector<uint32_t> indices);
    void Clear();
    // Smooth normals: each vertex gets the area-weighted mean of its faces' normals.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // Rebuilt-every-frame meshes reuse their GPU buffers in place.
    void MarkDynamic() { dynamic_ = true; }
    uint64_t version() const { return version_; }

    // Replaces every array in place, reusing their storage (meshes rebuilt each frame allocate nothing).
    // Empty normals, uv or colors spans mean "none". Indices are trusted: the builder makes them.
    void Assign(std::span<const glm::vec3> vertices, std::span<const glm::vec3> normals,
                std::span<const glm::vec2> uv, std::span<const Color> colors, std::span<const uint32_t> indices);

    // Binds the vertex array, uploading first if needed; false without a context or with no triangles.
    bool BindForDraw();
    uint32_t indexCount() const { return static_cast<uint32_t>(triangles_.size()); }

private:
    void Changed() { ++version_; }
    void Upload();

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<Color> colors_;
    std::vector<uint32_t> triangles_;
    Bounds bounds_;
    bool dynamic_ = false;
    uint64_t version_ = 1;
    uint64_t uploadedVersion_ = 0;
    size_t vboBytes_ = 0;
    size_t iboBytes_ = 0;
    GpuName vao_, vbo_, ibo_;
    std::vector<uint8_t> staging_;
};

using MeshPtr = std::shared_ptr<Mesh>;

// Vertex layout shared by meshes and the renderer: attribute locations.
namespace VertexAttr {
constexpr uint32_t Position = 0, Normal = 1, Uv = 2, Color = 3;
constexpr uint32_t InstanceModel = 4;  // 4..7
constexpr uint32_t InstanceColor = 8, InstanceTextureOffset = 9;
}

}  // namespace Platform
