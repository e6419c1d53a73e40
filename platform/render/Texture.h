#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/GpuContext.h"

namespace Platform {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

// An RGBA8 image made in code. The pixels live on the CPU; the GPU copy is made on first use and again only
// after Apply().
class Texture {
public:
    Texture(int width, int height, Color fill = Colors::White);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(int width, int height, Color fill = Colors::White) {
        return std::make_shared<Texture>(width, height, fill);
    }
    // A texture the GPU draws into (a RenderTexture's): no pixels on the CPU, never uploaded.
    static std::shared_ptr<Texture> CreateRenderTarget(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Repeat;

    // Row 0 is the bottom row (texture coordinate v = 0).
    void SetPixel(int x, int y, Color c) { pixels_[Index(x, y)] = Colors::ToRgba8(c); }
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    // Sends the changed pixels to the GPU at the next draw.
    void Apply() { ++version_; }

    // The GL texture, made or refreshed as needed; 0 without a context.
    uint32_t GpuTexture();
    bool renderTarget() const { return renderTarget_; }

private:
    struct RenderTargetTag {};
    Texture(RenderTargetTag, int width, int height);

    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    uint64_t version_ = 1;
    uint64_t uploadedVersion_ = 0;
    bool renderTarget_ = false;
    GpuName gpu_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Platform
