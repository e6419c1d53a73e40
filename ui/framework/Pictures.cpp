/*
 * Turns a sprite id into a texture and remembers it. PictureTexture looks in its map first; on a
 * miss Make tests the id and builds a striped flag, fetches the coin, tints a copy of a shared
 * icon with a colour from ColourOf, or falls back to the star. Later requests for the same id get
 * the stored result.
 */
#include "ui/framework/Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "presentation/art/ArtTextures.h"
#include "ui/framework/Icons.h"

namespace Doll {
namespace {

using Platform::Color;
using Platform::Texture;
using Platform::TexturePtr;

// Stripes across (h) or along (v) a rounded card with a faint dark rim.
TexturePtr Flag(std::string_view id) {
    const bool vertical = id.size() > 5 && id[5] == 'v';
    std::vector<Color> stripes;
    // For "flag:v:#ff0000,#ffffff" index 5 is the direction and the colours begin at 7. A shorter
    // id leaves nothing to parse.
    std::string_view rest = id.size() > 7 ? id.substr(7) : std::string_view{};
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        if (auto c = Platform::Colors::ParseHex(rest.substr(0, comma))) stripes.push_back(*c);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    // Entries that do not parse were skipped, so the list can be empty here, and the band lookup
    // below needs at least one stripe.
    if (stripes.empty()) stripes.push_back(Platform::Colors::White);
    constexpr int kWidth = 96, kHeight = 64;
    constexpr float kRadius = 8.0f, kRim = 2.0f;
    auto t = Texture::Create(kWidth, kHeight, Platform::Colors::Clear);
    t->name = std::string(id);
    t->wrapMode = Platform::WrapMode::Clamp;
    const int n = static_cast<int>(stripes.size());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Row 0 is the bottom, so y is flipped to put the first stripe on top: with three
            // stripes row 63 gives band 0 and row 0 gives 63 * 3 / 64 = 2.
            const int band = vertical ? x * n / kWidth : (kHeight - 1 - y) * n / kHeight;
            Color c = stripes[static_cast<size_t>(band)];
            const float qx = std::max(std::abs(x + 0.5f - kWidth * 0.5f) - (kWidth * 0.5f - kRadius), 0.0f);
            const float qy = std::max(std::abs(y + 0.5f - kHeight * 0.5f) - (kHeight * 0.5f - kRadius), 0.0f);
            const float edge = kRadius - std::sqrt(qx * qx + qy * qy);  // inside distance near the corners
            const float inside = std::min({edge, x + 0.5f, kWidth - x - 0.5f, y + 0.5f, kHeight - y - 0.5f});
            if (inside < kRim) c = glm::mix(c, Color{0.1f, 0.1f, 0.15f, 1.0f}, 0.35f);
            // The corner pixel (0, 0) has qx = qy = 7.5, so inside is about -2.6 and it is clear;
            // a pixel halfway along a side has 0.5 and is opaque, though darkened by the rim.
            c.a = std::clamp(inside + 0.5f, 0.0f, 1.0f);
            t->SetPixel(x, y, c);
        }
    return t;
}

// A copy of an icon with its light parts tinted.
TexturePtr Tinted(const TexturePtr& icon, const Color& tint, std::string name) {
    auto t = Texture::Create(icon->width(), icon->height(), Platform::Colors::Clear);
    t->name = std::move(name);
    t->wrapMode = Platform::WrapMode::Clamp;
    const auto& px = icon->pixels();
    for (int y = 0; y < icon->height(); ++y)
        for (int x = 0; x < icon->width(); ++x) {
            const uint32_t p = px[static_cast<size_t>(y * icon->width() + x)];
            // Red is in the lowest byte, alpha in the highest. Multiplying gives white parts the
            // full tint and leaves dark outlines dark. The result goes to a new texture because
            // the icon itself is shared through IconTexture.
            const Color c{(p & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, ((p >> 16) & 0xFF) / 255.0f,
                          ((p >> 24) & 0xFF) / 255.0f};
            t->SetPixel(x, y, {glm::vec3(c) * glm::vec3(tint), c.a});
        }
    return t;
}

// A lively colour picked by the id, the same one every time.
Color ColourOf(std::string_view id) {
    static constexpr std::array<uint32_t, 8> kColours{0xFF4F8B, 0x4DA3FF, 0x3DDC84, 0xFFC93C,
                                                      0x9B6CFF, 0xFF9F43, 0x1FA37A, 0xE84C3D};
    // std::hash promises the same value only within one run, so the colour of an id may differ
    // with another standard library, and changing the length of the table reshuffles them.
    return Platform::Colors::Hex(kColours[std::hash<std::string_view>{}(id) % kColours.size()]);
}

TexturePtr Make(std::string_view id) {
    if (id.starts_with("flag:")) return Flag(id);
    if (id == "coin") return ArtTextures::Coin();
    const std::string name(id);
    if (id.starts_with("hat_")) return Tinted(IconTexture(Icon::Hat), ColourOf(id), name);
    if (id.starts_with("body_")) return Tinted(IconTexture(Icon::Shirt), ColourOf(id), name);
    if (id.starts_with("pet_")) return Tinted(IconTexture(Icon::Paw), ColourOf(id), name);
    return IconTexture(Icon::Star);
}

}  // namespace

TexturePtr PictureTexture(std::string_view id) {
    static std::unordered_map<std::string, TexturePtr> made;
    const std::string key(id);
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(key, Make(id)).first;
    return it->second;
}

std::string PictureAt(const std::vector<std::string>& list, int id) {
    // The sign is checked before the cast, since -1 as size_t would be a huge index.
    return id >= 0 && id < static_cast<int>(list.size()) ? list[static_cast<size_t>(id)] : std::string();
}

}  // namespace Doll
