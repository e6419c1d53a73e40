/*
 * Fills the ImGui atlas with one face per reference size, scaled to screen pixels, and keeps
 * pointers to them for Pick. The atlas owns the faces, so the pointers last only until it is next
 * cleared.
 */
#include "platform/ui/UiFonts.h"

#include <imgui.h>

#include <cmath>
#include <filesystem>

#include "platform/util/Log.h"

namespace Platform {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

bool UiFonts::Build(ImFontAtlas& atlas, float canvasScale) {
    // Changes under 1% keep the old atlas: built at 0.5, a scale of 0.504 is ignored and 0.51
    // rebuilds.
    if (!faces_.empty() && std::abs(canvasScale - builtScale_) < builtScale_ * 0.01f) return false;
    atlas.Clear();
    faces_.clear();
    builtScale_ = canvasScale;
    fallback_ = !std::filesystem::exists(kFontFile);
    if (fallback_) Log::Warning(std::string("UI font missing, using ImGui's own: ") + kFontFile);
    for (float size : kSizes) {
        const float pixels = std::max(6.0f, std::round(size * canvasScale));
        ImFontConfig config;
        config.SizePixels = pixels;
        config.OversampleH = 2;
        config.OversampleV = 1;
        // Latin-1 covers the game's names and the thousands separators.
        ImFont* face = fallback_ ? atlas.AddFontDefault(&config)
                                 : atlas.AddFontFromFileTTF(kFontFile, pixels, &config, atlas.GetGlyphRangesDefault());
        if (!face) face = atlas.AddFontDefault(&config);
        faces_.push_back(face);
    }
    atlas.Build();
    return true;
}

// The search relies on kSizes ascending. At scale 0.5 the faces are 14, 22, 34, 52 and 75 pixels,
// so 20 picks 22; above 75 the last is used.
ImFont* UiFonts::Pick(float pixelSize) const {
    for (ImFont* face : faces_)
        if (face->FontSize >= pixelSize) return face;
    return faces_.empty() ? nullptr : faces_.back();
}

}  // namespace Platform
