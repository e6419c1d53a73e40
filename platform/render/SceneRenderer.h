#pragma once
#include <memory>

#include "platform/render/RenderStats.h"

namespace Platform {

class Camera;
struct RenderSettings;

// Draws the scene through a camera with OpenGL ES 3: solid meshes batched by mesh and material and drawn
// instanced, then transparent meshes and camera-facing geometry far to near. Needs a current context.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool ready() const;
    // Clears the viewport (to the camera's background, or black without one) and draws.
    void Draw(const Camera* camera, const RenderSettings& settings, int width, int height, RenderStats& stats);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Platform
