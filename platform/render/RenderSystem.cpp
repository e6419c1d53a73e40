/*
 * Draws a frame in two passes: first each active camera that has a target texture, then the main
 * camera to the screen. The SceneRenderer is created on the first Render with a GPU context and
 * replaced when the context generation changes, since GL objects belong to their context. The
 * screen size is kept in file-level variables, which SetViewportSize updates along with the
 * system's own copy.
 */
#include "platform/render/RenderSystem.h"

#include <epoxy/gl.h>

#include "platform/render/Camera.h"
#include "platform/render/GpuContext.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SceneRenderer.h"

namespace Platform {
namespace {

int g_screenWidth = 540;
int g_screenHeight = 960;

}  // namespace

int Screen::width() { return g_screenWidth; }
int Screen::height() { return g_screenHeight; }
void Screen::SetSize(int width, int height) {
    // At least 1 pixel, so a ratio of the two sizes never divides by zero.
    g_screenWidth = width > 0 ? width : 1;
    g_screenHeight = height > 0 ? height : 1;
}

RenderSystem::RenderSystem() { Screen::SetSize(width_, height_); }
// Defined here because the header only declares SceneRenderer, and unique_ptr needs the full type
// to delete it.
RenderSystem::~RenderSystem() = default;

void RenderSystem::SetViewportSize(int width, int height) {
    width_ = width;
    height_ = height;
    Screen::SetSize(width, height);
}

void RenderSystem::Render() {
    if (!GpuContext::Available()) return;
    if (!renderer_ || rendererGeneration_ != GpuContext::Generation()) {
        renderer_ = std::make_unique<SceneRenderer>();
        rendererGeneration_ = GpuContext::Generation();
    }
    // Pictures first (a UI image drawn after the scene may show one), then the screen.
    bool pictures = false;
    GLint screen = 0;
    for (Camera* c : Camera::All()) {
        if (!c->targetTexture || !c->isActiveAndEnabled()) continue;
        // Read once, before the first Bind can change it; the screen's framebuffer is not 0 on
        // every platform.
        if (!pictures) glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
        pictures = true;
        if (!c->targetTexture->Bind()) continue;
        // Counted apart so that stats_ describes the screen pass alone.
        RenderStats pictureStats;
        renderer_->Draw(c, settings_, c->pixelWidth(), c->pixelHeight(), pictureStats);
    }
    if (pictures) glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
    renderer_->Draw(Camera::main(), settings_, width_, height_, stats_);
}

}  // namespace Platform
