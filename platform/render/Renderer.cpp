/*
 * The first access swaps in a private copy, or a default material when none was set.
 */
#include "platform/render/Renderer.h"

namespace Platform {

const MaterialPtr& Renderer::material() {
    if (!ownsCopy_) {
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        material_->name += " (Instance)";
        ownsCopy_ = true;
    }
    return material_;
}

}  // namespace Platform
