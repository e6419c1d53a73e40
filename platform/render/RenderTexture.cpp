/*
 * Gives a camera an off-screen target: a texture for colour and a renderbuffer for depth, joined
 * in one framebuffer. Bind creates the GL objects on its first successful pass and later only
 * rebinds them. It leaves the viewport alone, so the drawing code has to set it.
 */
#include "platform/render/RenderTexture.h"

#include <epoxy/gl.h>

#include "platform/util/Log.h"

namespace Platform {

RenderTexture::RenderTexture(int width, int height) : texture_(Texture::CreateRenderTarget(width, height)) {}

RenderTexture::~RenderTexture() {
    if (framebuffer_.Live()) glDeleteFramebuffers(1, &framebuffer_.name);
    if (depth_.Live()) glDeleteRenderbuffers(1, &depth_.name);
}

bool RenderTexture::Bind() {
    if (!GpuContext::Available() || refused_) return false;
    if (!framebuffer_.Live()) {
        const GLuint colour = texture_->GpuTexture();
        GLuint names[2] = {0, 0};
        glGenFramebuffers(1, &names[0]);
        glGenRenderbuffers(1, &names[1]);
        framebuffer_.Set(names[0]);
        depth_.Set(names[1]);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.name);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width(), height());
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.name);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("A render texture of " + std::to_string(width()) + "x" + std::to_string(height()) +
                       " cannot be drawn into; the camera drawing into it is skipped");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            // The framebuffer name stays live after a refusal, so without this flag the next Bind
            // would skip the set-up, reach the plain rebind and return true for an incomplete
            // target.
            refused_ = true;
            return false;
        }
        return true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name);
    return true;
}

}  // namespace Platform
