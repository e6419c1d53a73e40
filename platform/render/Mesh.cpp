/*
 * Keeps mesh arrays on the CPU and copies them to GL buffers when a draw needs them. Each edit
 * raises version_; BindForDraw compares it with uploadedVersion_ and calls Upload on a difference,
 * so several edits between draws cost one upload. Upload interleaves the separate arrays into one
 * vertex buffer, filling in defaults for the missing ones. The GL names remember their context, so
 * a new context leads to new buffers filled from the CPU copy.
 */
#include "platform/render/Mesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include <glm/geometric.hpp>

#include "platform/util/Log.h"

namespace Platform {
namespace {

// One vertex as the GPU reads it: 32 bytes of floats and 4 of colour. The attribute pointers in
// BindForDraw take their offsets and stride from this struct, so a change in a field's type or
// size must be matched there.
struct PackedVertex {
    float position[3];
    float normal[3];
    float uv[2];
    uint32_t color;
};

}  // namespace


Mesh::~Mesh() {
    // Names from a lost context are skipped: in a newer context the same number may belong to
    // another object.
    if (vao_.Live()) glDeleteVertexArrays(1, &vao_.name);
    if (vbo_.Live()) glDeleteBuffers(1, &vbo_.name);
    if (ibo_.Live()) glDeleteBuffers(1, &ibo_.name);
}

void Mesh::SetVertices(std::vector<glm::vec3> v) {
    vertices_ = std::move(v);
    // An array of another length no longer pairs up with the vertices. Dropping it makes Upload
    // use the default value instead.
    if (normals_.size() != vertices_.size()) normals_.clear();
    if (uv_.size() != vertices_.size()) uv_.clear();
    if (colors_.size() != vertices_.size()) colors_.clear();
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<glm::vec3> n) {
    normals_ = std::move(n);
    Changed();
}

void Mesh::SetUVs(std::vector<glm::vec2> uv) {
    uv_ = std::move(uv);
    Changed();
}

void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    Changed();
}

bool Mesh::SetTriangles(std::vector<uint32_t> indices) {
    const size_t n = vertices_.size();
    // Checked against the current vertices, so these must be set before the triangles.
    if (indices.size() % 3 != 0 ||
        std::any_of(indices.begin(), indices.end(), [n](uint32_t i) { return i >= n; })) {
        Log::Error("Mesh '" + name + "': triangle indices out of range or not in threes");
        return false;
    }
    triangles_ = std::move(indices);
    Changed();
    return true;
}

void Mesh::Assign(std::span<const glm::vec3> vertices, std::span<const glm::vec3> normals,
                  std::span<const glm::vec2> uv, std::span<const Color> colors, std::span<const uint32_t> indices) {
    // assign copies into the vectors' existing storage, which is what saves the allocations when
    // sizes stay similar.
    vertices_.assign(vertices.begin(), vertices.end());
    normals_.assign(normals.begin(), normals.end());
    uv_.assign(uv.begin(), uv.end());
    colors_.assign(colors.begin(), colors.end());
    triangles_.assign(indices.begin(), indices.end());
    RecalculateBounds();
    Changed();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = {};
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> n(vertices_.size(), glm::vec3(0.0f));
    // The bound stops before an incomplete last triple.
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Clockwise front faces: (b - a) x (c - a) points out of the front.
        const glm::vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (auto& v : n) {
        const float len = glm::length(v);
        // A vertex in no triangle, or one whose faces cancel out, has no direction to normalise
        // and gets up instead.
        v = len > 1e-12f ? v / len : glm::vec3(0, 1, 0);
    }
    normals_ = std::move(n);
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        // An empty mesh has no first vertex to start from, so its bounds are reset.
        bounds_ = {};
        return;
    }
    glm::vec3 lo = vertices_.front(), hi = vertices_.front();
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Extents are half sizes: x from -1 to 3 gives centre 1 and extent 2.
    bounds_.center = (lo + hi) * 0.5f;
    bounds_.extents = (hi - lo) * 0.5f;
}

// Expects the three GL names to exist already, which BindForDraw sees to before calling. It leaves
// the vertex array bound.
void Mesh::Upload() {
    const size_t n = vertices_.size();
    // The staging bytes are a member so that their storage carries over to the next upload.
    staging_.resize(n * sizeof(PackedVertex));
    auto* out = reinterpret_cast<PackedVertex*>(staging_.data());
    for (size_t i = 0; i < n; ++i) {
        PackedVertex& p = out[i];
        std::memcpy(p.position, &vertices_[i], sizeof p.position);
        // A missing or short normal array yields up, and likewise uv yields zero and colour opaque
        // white.
        const glm::vec3 normal = i < normals_.size() ? normals_[i] : glm::vec3(0, 1, 0);
        std::memcpy(p.normal, &normal, sizeof p.normal);
        const glm::vec2 uv = i < uv_.size() ? uv_[i] : glm::vec2(0.0f);
        std::memcpy(p.uv, &uv, sizeof p.uv);
        p.color = i < colors_.size() ? Colors::ToRgba8(colors_[i]) : 0xFFFFFFFFu;
    }
    const GLenum usage = dynamic_ ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(vao_.name);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.name);
    // A dynamic mesh rewrites its buffer in place while the data fits, and vboBytes_ then keeps
    // the larger allocated size. Growth, or a static mesh, allocates anew.
    if (staging_.size() > vboBytes_ || !dynamic_) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size()), staging_.data(), usage);
        vboBytes_ = staging_.size();
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(staging_.size()), staging_.data());
    }
    // The index buffer binding belongs to the vertex array, so that array must be bound by now or
    // another mesh's would be altered.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_.name);
    const size_t indexBytes = triangles_.size() * sizeof(uint32_t);
    if (indexBytes > iboBytes_ || !dynamic_) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), triangles_.data(), usage);
        iboBytes_ = indexBytes;
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), triangles_.data());
    }
    uploadedVersion_ = version_;
}

bool Mesh::BindForDraw() {
    // Tested before any GL call, so headless runs return here.
    if (!GpuContext::Available() || triangles_.empty()) return false;
    // True on the first draw and again after the context was replaced.
    if (!vao_.Live()) {
        GLuint names[2];
        GLuint vao;
        glGenVertexArrays(1, &vao);
        glGenBuffers(2, names);
        vao_.Set(vao);
        vbo_.Set(names[0]);
        ibo_.Set(names[1]);
        // The new buffers have no storage yet. Zero sizes make Upload allocate rather than write
        // into a buffer that has none.
        vboBytes_ = iboBytes_ = 0;
        glBindVertexArray(vao);
        // glVertexAttribPointer records the buffer bound at the time of the call, so the vertex
        // buffer is bound before the attributes are described.
        glBindBuffer(GL_ARRAY_BUFFER, names[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, names[1]);
        const auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
        glEnableVertexAttribArray(VertexAttr::Position);
        glVertexAttribPointer(VertexAttr::Position, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(PackedVertex, position)));
        glEnableVertexAttribArray(VertexAttr::Normal);
        glVertexAttribPointer(VertexAttr::Normal, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
        glEnableVertexAttribArray(VertexAttr::Uv);
        glVertexAttribPointer(VertexAttr::Uv, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
        glEnableVertexAttribArray(VertexAttr::Color);
        // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(VertexAttr::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(PackedVertex, color)));
        // version_ starts at 1 and grows, so 0 forces an upload below.
        uploadedVersion_ = 0;
    }
    // Either branch leaves this mesh's vertex array bound for the caller's draw.
    if (uploadedVersion_ != version_)
        Upload();
    else
        glBindVertexArray(vao_.name);
    return true;
}

}  // namespace Platform
