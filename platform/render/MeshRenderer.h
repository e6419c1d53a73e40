#pragma once
#include <glm/vec2.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ObjRef.h"
#include "platform/util/LiveList.h"

namespace Platform {

// Holds the mesh a MeshRenderer on the same object draws. No mesh: nothing is drawn.
class MeshFilter : public Component {
public:
    const MeshPtr& mesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }

private:
    MeshPtr mesh_;
};

// Draws its object's MeshFilter mesh with its material at the object's world pose. Renderers that share a
// mesh and a material are drawn together in one instanced call.
class MeshRenderer : public Renderer, public LiveList<MeshRenderer> {
public:
    // Per-renderer values that keep it in its batch, like the engine's property blocks: a tint over the
    // material colour, and a shift of its texture (a cell of an atlas, e.g. the number on a runner's back).
    Color instanceColor = Colors::White;
    glm::vec2 instanceTextureOffset{0.0f, 0.0f};

    // The MeshFilter of this object, found once and remembered.
    MeshFilter* filter();

private:
    ObjRef<MeshFilter> filter_;
};

}  // namespace Platform
