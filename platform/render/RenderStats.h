#pragma once

namespace Platform {

// What the last frame drew.
struct RenderStats {
    int drawCalls = 0;
    int instances = 0;   // mesh renderers drawn
    int culled = 0;      // mesh renderers outside the view
    int triangles = 0;
    int geometryRenderers = 0;
};

}  // namespace Platform
