#pragma once
#include <cstdint>

#include "platform/render/ShaderProgram.h"

struct ImDrawData;
struct ImFontAtlas;

namespace Platform {

// Draws ImGui's draw data with OpenGL ES 3: one vertex and one index buffer refilled per frame, one shader.
// (The prebuilt ImGui back-end loads desktop GL and raises GL errors on an ES context.)
class ImGuiGlesRenderer {
public:
    ImGuiGlesRenderer();
    ~ImGuiGlesRenderer();
    ImGuiGlesRenderer(const ImGuiGlesRenderer&) = delete;
    ImGuiGlesRenderer& operator=(const ImGuiGlesRenderer&) = delete;

    bool ready() const;
    // Tells ImGui that long draw lists may be split by vertex offset, which Draw honours.
    static void DeclareCapabilities();
    // Sends the atlas' pixels to the GPU and sets its texture id.
    void UploadFonts(ImFontAtlas& atlas);
    void Draw(const ImDrawData& data, int framebufferWidth, int framebufferHeight);
    int lastDrawCalls() const { return drawCalls_; }

private:
    ShaderProgram program_;
    int projection_ = -1, texture_ = -1;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0, fontTexture_ = 0, white_ = 0;
    int drawCalls_ = 0;
};

}  // namespace Platform
