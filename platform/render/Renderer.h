#pragma once
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Platform {

// Base of everything drawn with a material. Disabling the component hides it.
class Renderer : public Component {
public:
    // The material as shared with other renderers.
    const MaterialPtr& sharedMaterial() const { return material_; }
    // Uses `m` as is, shared; a copy made earlier by material() is dropped.
    void SetSharedMaterial(MaterialPtr m) {
        material_ = std::move(m);
        ownsCopy_ = false;
    }
    // This renderer's own material: on first access a copy of the shared one replaces it here, so changes
    // through it touch this renderer only.
    const MaterialPtr& material();
    bool hasOwnMaterial() const { return ownsCopy_; }

    // Draw order among transparent renderers at the same distance, and of overlay sprites.
    int sortingOrder = 0;

private:
    MaterialPtr material_;
    bool ownsCopy_ = false;
};

}  // namespace Platform
