/*
 * Gathers geometry in parallel arrays, one position, normal, texture coordinate and colour per
 * vertex, plus an index list read three at a time. AddVertex grows the four vertex arrays together
 * and returns the index that triangle calls use, so a vertex has to exist before a triangle that
 * looks up its position. Append and Flatten copy vertices through AddVertex too, and ApplyTo hands
 * the arrays to a Mesh without emptying the builder.
 */
#include "platform/render/MeshBuilder.h"

#include <glm/geometric.hpp>

namespace Platform {

void MeshBuilder::Clear() {
    positions_.clear();
    normals_.clear();
    uvs_.clear();
    colors_.clear();
    indices_.clear();
}

uint32_t MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv,
                                const Color& color) {
    positions_.push_back(position);
    normals_.push_back(normal);
    uvs_.push_back(uv);
    colors_.push_back(color);
    return static_cast<uint32_t>(positions_.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void MeshBuilder::AddTriangleFacing(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
    const glm::vec3 face = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    // The squared cross product is four times the squared area, so slivers with no dependable
    // normal go. Right-angled legs of 0.001 give 1e-12 and stay; legs of 0.0001 give 1e-16 and are
    // dropped.
    if (glm::dot(face, face) < 1e-14f) return;
    if (glm::dot(face, outward) >= 0.0f)
        AddTriangle(a, b, c);
    else
        AddTriangle(a, c, b);
}

void MeshBuilder::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::AddFlatTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const Color& color,
                                  const glm::vec3& outward) {
    glm::vec3 face = glm::cross(b - a, c - a);
    if (glm::dot(face, face) < 1e-14f) return;
    const bool flip = glm::dot(face, outward) < 0.0f;
    if (flip) face = -face;
    const glm::vec3 n = glm::normalize(face);
    const uint32_t i = AddVertex(a, n, {0, 0}, color);
    // With the normal negated, b and c trade places so the winding agrees with it. Texture corners
    // follow the emitted order, not the argument order.
    AddVertex(flip ? c : b, n, {1, 0}, color);
    AddVertex(flip ? b : c, n, {0, 1}, color);
    AddTriangle(i, i + 1, i + 2);
}

void MeshBuilder::Append(const MeshBuilder& other, const glm::vec3& offset) {
    const auto base = static_cast<uint32_t>(positions_.size());
    for (size_t i = 0; i < other.positions_.size(); ++i)
        AddVertex(other.positions_[i] + offset, other.normals_[i], other.uvs_[i], other.colors_[i]);
    // Shifted by the vertex count from before the copy: with 10 vertices present, an incoming
    // index 2 becomes 12.
    for (uint32_t index : other.indices_) indices_.push_back(base + index);
}

void MeshBuilder::ScaleUVs(const glm::vec2& scale) {
    for (auto& uv : uvs_) uv *= scale;
}

void MeshBuilder::Flatten() {
    // Built aside because shared vertices are read until the last triangle; vertices that no
    // triangle uses disappear.
    MeshBuilder flat;
    for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
        const uint32_t ia = indices_[t], ib = indices_[t + 1], ic = indices_[t + 2];
        const glm::vec3 face = glm::cross(positions_[ib] - positions_[ia], positions_[ic] - positions_[ia]);
        if (glm::dot(face, face) < 1e-14f) continue;
        const glm::vec3 n = glm::normalize(face);
        const uint32_t base = flat.AddVertex(positions_[ia], n, uvs_[ia], colors_[ia]);
        flat.AddVertex(positions_[ib], n, uvs_[ib], colors_[ib]);
        flat.AddVertex(positions_[ic], n, uvs_[ic], colors_[ic]);
        flat.AddTriangle(base, base + 1, base + 2);
    }
    *this = std::move(flat);
}

void MeshBuilder::ApplyTo(Mesh& mesh) const { mesh.Assign(positions_, normals_, uvs_, colors_, indices_); }

MeshPtr MeshBuilder::ToMesh(std::string name) const {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    ApplyTo(*mesh);
    return mesh;
}

}  // namespace Platform
