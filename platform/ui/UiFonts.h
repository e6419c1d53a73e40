#pragma once
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace Platform {

// DejaVu Sans Bold rasterised at a few sizes for the current canvas scale (ImGui's own font when the file
// is missing). A label picks the smallest face at least as large as it needs, so text is shrunk, never
// blown up.
class UiFonts {
public:
    // Font sizes in reference pixels.
    static constexpr float kSizes[] = {28.0f, 44.0f, 68.0f, 104.0f, 150.0f};

    // Rebuilds the atlas when the scale has changed; true when it did (the texture must be sent again).
    bool Build(ImFontAtlas& atlas, float canvasScale);
    // The face for text of `pixelSize` screen pixels.
    ImFont* Pick(float pixelSize) const;
    bool usingFallback() const { return fallback_; }

private:
    std::vector<ImFont*> faces_;
    float builtScale_ = 0.0f;
    bool fallback_ = false;
};

}  // namespace Platform
