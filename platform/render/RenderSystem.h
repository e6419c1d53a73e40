#pragma once
#include <cstdint>
#include <memory>

#include "platform/loop/EngineSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderStats.h"

namespace Platform {

class SceneRenderer;

// Draws the scene through the main camera at the engine's render step. Without a GL context (headless,
// tests) it makes no GL call at all: components keep their state and nothing is drawn.
class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    RenderSettings& settings() { return settings_; }
    const RenderStats& stats() const { return stats_; }

    // The size of the drawable in pixels; the window's owner sets it whenever it changes.
    void SetViewportSize(int width, int height);

    void Render() override;

private:
    RenderSettings settings_;
    RenderStats stats_;
    std::unique_ptr<SceneRenderer> renderer_;
    uint32_t rendererGeneration_ = 0;
    int width_ = 540;
    int height_ = 960;
};

}  // namespace Platform
