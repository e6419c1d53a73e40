#pragma once
#include <memory>

#include "platform/render/GpuContext.h"
#include "platform/render/Texture.h"

namespace Platform {

// A picture a camera draws into (Camera::targetTexture), shown elsewhere through its texture, for instance by a
// UI image. Colour and depth, made on first use in the current GL context.
class RenderTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    static std::shared_ptr<RenderTexture> Create(int width, int height) {
        return std::make_shared<RenderTexture>(width, height);
    }

    int width() const { return texture_->width(); }
    int height() const { return texture_->height(); }
    // What the camera drew, bottom row first.
    const TexturePtr& texture() const { return texture_; }

    // Makes it the GL draw target; false without a context or when the driver refuses the target (logged once).
    bool Bind();

private:
    TexturePtr texture_;
    GpuName framebuffer_;
    GpuName depth_;
    bool refused_ = false;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace Platform
