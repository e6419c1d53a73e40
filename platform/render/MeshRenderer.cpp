/*
 * Caches the object's MeshFilter, searching again on each call while the reference reads null.
 */
#include "platform/render/MeshRenderer.h"

namespace Platform {

MeshFilter* MeshRenderer::filter() {
    if (MeshFilter* f = filter_.Get()) return f;
    MeshFilter* f = GetComponent<MeshFilter>();
    filter_ = f;
    return f;
}

}  // namespace Platform
