/*
 * Keeps an image as CPU pixels, or as bare GPU storage for a render target, and gives it a GL
 * texture when one is first asked for. GpuTexture() does all the GL work except deletion. It
 * compares version_, which Apply() raises, with uploadedVersion_ to decide whether the contents
 * must be sent.
 */
#include "platform/render/Texture.h"

#include <epoxy/gl.h>

namespace Platform {

// Sizes below 1 become 1. The pixel array is sized from the clamped members, which are declared
// before it and so are set first.
Texture::Texture(int width, int height, Color fill)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height),
      pixels_(static_cast<size_t>(width_) * height_, Colors::ToRgba8(fill)) {}

Texture::Texture(RenderTargetTag, int width, int height)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), renderTarget_(true) {}

std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height) {
    // The tagged constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<Texture>(new Texture(RenderTargetTag{}, width, height));
}

Texture::~Texture() {
    if (gpu_.Live()) glDeleteTextures(1, &gpu_.name);
}

// A non-zero result is also left bound to GL_TEXTURE_2D.
uint32_t Texture::GpuTexture() {
    if (!GpuContext::Available()) return 0;
    if (!gpu_.Live()) {
        GLuint name = 0;
        glGenTextures(1, &name);
        gpu_.Set(name);
        // version_ starts at 1, so 0 marks a new GL name as unfilled and forces the upload below.
        uploadedVersion_ = 0;
    }
    glBindTexture(GL_TEXTURE_2D, gpu_.name);
    if (renderTarget_) {
        // Storage only, once per context: what is drawn into it stays.
        if (uploadedVersion_ == 0) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            uploadedVersion_ = version_;
        }
        return gpu_.name;
    }
    if (uploadedVersion_ != version_) {
        const GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        const GLint wrap = wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        // Only the linear filter reads mipmaps, so point filtering skips generating them. Filter
        // and wrap changes on an existing texture take effect at the upload after Apply().
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter == GL_LINEAR ? GL_LINEAR_MIPMAP_LINEAR : filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        if (filter == GL_LINEAR) glGenerateMipmap(GL_TEXTURE_2D);
        uploadedVersion_ = version_;
    }
    return gpu_.name;
}

}  // namespace Platform
