/*
 * Draws Dear ImGui's output with OpenGL ES 3. The constructor builds the shader, one vertex array
 * with its two buffers and a white texture, so a GL context must be current by then. UploadFonts
 * turns the font atlas into a texture and gives its name to ImGui, which hands it back in the draw
 * commands. Draw then streams each command list through the same buffers and issues one call per
 * visible command. If the shader does not build, ready() is false and Draw does nothing.
 */
#include "platform/ui/ImGuiGlesRenderer.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include "platform/render/GpuContext.h"
#include "platform/render/ShaderProgram.h"

namespace Platform {
namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// Points the vertex attributes at the vertices from `first` on: 16-bit indices reach 65,536 vertices from
// there, so long lists are drawn in parts (ImGui's vertex offsets).
void PointAttributes(size_t first) {
    // The pointers are byte offsets into the buffer bound to GL_ARRAY_BUFFER, so the vertex buffer
    // must be bound before this is called.
    const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
    const size_t base = first * sizeof(ImDrawVert);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(ImDrawVert, uv)));
    // Normalized, so colour bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(base + offsetof(ImDrawVert, col)));
}

}  // namespace

ImGuiGlesRenderer::ImGuiGlesRenderer() {
    if (!program_.Build("ui", kVertex, kFragment)) return;
    projection_ = program_.Uniform("uProjection");
    texture_ = program_.Uniform("uTexture");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // Bound first because the vertex array records the index buffer and the attribute setup that
    // follow.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);
    PointAttributes(0);
    glBindVertexArray(0);
    // Pictures without a texture are drawn white, so their tint is their colour.
    const uint32_t white = 0xFFFFFFFFu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    // The default minifying filter expects mipmaps; without this the one-level texture would be
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
}

ImGuiGlesRenderer::~ImGuiGlesRenderer() {
    // Deleting needs a live GL context. Without a valid program the constructor returned before
    // making its objects.
    if (!GpuContext::Available() || !program_.valid()) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteTextures(1, &white_);
    if (fontTexture_) glDeleteTextures(1, &fontTexture_);
}

void ImGuiGlesRenderer::DeclareCapabilities() {
    // Tells ImGui that it may split long lists with vertex offsets, which Draw applies through
    // PointAttributes.
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
}

bool ImGuiGlesRenderer::ready() const { return program_.valid(); }

void ImGuiGlesRenderer::UploadFonts(ImFontAtlas& atlas) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    // The name is reused on later calls, so a new atlas replaces the old image.
    if (!fontTexture_) glGenTextures(1, &fontTexture_);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTexture_)));
}

void ImGuiGlesRenderer::Draw(const ImDrawData& data, int framebufferWidth, int framebufferHeight) {
    // Reset before the early return, so a frame without drawing reports 0.
    drawCalls_ = 0;
    if (!program_.valid() || data.CmdListsCount == 0) return;
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);

    const ImVec2 pos = data.DisplayPos, size = data.DisplaySize;
    // Framebuffer pixels per display unit: 1920 pixels over a width of 960 gives 2. The clip
    // rectangles need this scale.
    const float sx = framebufferWidth / size.x, sy = framebufferHeight / size.y;
    const float l = pos.x, r = pos.x + size.x, t = pos.y, b = pos.y + size.y;
    // Column by column, as GL expects. For a display of 800 by 600 at the origin, x 0 to 800 maps
    // to -1 to 1, and y 0 to 600 maps to 1 to -1, because ImGui's y runs downwards.
    const float projection[16] = {2.0f / (r - l), 0, 0, 0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1, 0,
                                  (r + l) / (l - r), (t + b) / (b - t), 0, 1};
    program_.Use();
    glUniformMatrix4fv(projection_, 1, GL_FALSE, projection);
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size * sizeof(ImDrawVert)),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size * sizeof(ImDrawIdx)),
                     list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) continue;
            const ImVec4 clip{(cmd.ClipRect.x - pos.x) * sx, (cmd.ClipRect.y - pos.y) * sy,
                              (cmd.ClipRect.z - pos.x) * sx, (cmd.ClipRect.w - pos.y) * sy};
            // An empty rectangle shows nothing, and a negative size would be a GL error in
            // glScissor.
            if (clip.z <= clip.x || clip.w <= clip.y) continue;
            // GL counts scissor rows from the bottom: in a height of 600, a clip from y 100 to 200
            // starts at 400.
            glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(framebufferHeight - clip.w),
                      static_cast<GLsizei>(clip.z - clip.x), static_cast<GLsizei>(clip.w - clip.y));
            const auto textureName = static_cast<GLuint>(reinterpret_cast<intptr_t>(cmd.GetTexID()));
            glBindTexture(GL_TEXTURE_2D, textureName ? textureName : white_);
            PointAttributes(cmd.VtxOffset);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(cmd.IdxOffset * sizeof(ImDrawIdx)));
            ++drawCalls_;
        }
    }
    // Left on, the last clip rectangle would also cut later drawing and clears.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace Platform
