/*
 * Paints the game's small pictures texel by texel, with y growing upwards. The atlas, disc, coin,
 * beam and tile functions each build their texture on the first call and return that same one
 * afterwards, so an edit to a returned texture reaches all its users. Stripes depends on its
 * arguments and creates a new texture on each call. NumberAtlas and NumberCellOffset must keep the
 * same layout, with number n in column n % 32 and row n / 32.
 */
#include "presentation/art/ArtTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "presentation/art/Palette.h"

namespace Doll::ArtTextures {
namespace {

using Platform::Color;
using Platform::Texture;
using Platform::TexturePtr;

// Sizes in texels; with 32 by 16 cells the atlas comes to 2048 by 512.
constexpr int kCellWidth = 64, kCellHeight = 32;

// 3x5 digit shapes, top row first, one bit per pixel (4 = left).
constexpr std::array<std::array<uint8_t, 5>, 10> kDigits{{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
}};

// Here left and top name the digit's top left texel, and each dot becomes a square of pixel by
// pixel texels. Rows step downwards by subtracting from top. The digit must be 0 to 9, as it
// indexes the table directly.
void DrawDigit(Texture& t, int digit, int left, int top, int pixel) {
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            // The mask runs 4, 2, 1 from left to right, so a row of 5 lights the two outer dots.
            if (!(kDigits[digit][row] & (4 >> col))) continue;
            for (int y = 0; y < pixel; ++y)
                for (int x = 0; x < pixel; ++x) t.SetPixel(left + col * pixel + x, top - row * pixel - y, Platform::Colors::White);
        }
}

// Anti-aliased coverage of a disc edge at distance d from the centre.
float Coverage(float d, float radius) { return std::clamp(radius - d + 0.5f, 0.0f, 1.0f); }

}  // namespace

TexturePtr NumberAtlas() {
    static const TexturePtr atlas = [] {
        auto t = Texture::Create(kCellWidth * kNumberColumns, kCellHeight * kNumberRows, Platform::Colors::Clear);
        t->name = "Numbers";
        constexpr int pixel = 5;
        for (int n = 0; n < kNumberColumns * kNumberRows; ++n) {
            // Adding 1000 and dropping the first character pads with zeros: 7 becomes 1007, then
            // 007.
            const std::string text = std::to_string(n + 1000).substr(1);  // three digits
            const int cellX = (n % kNumberColumns) * kCellWidth, cellY = (n / kNumberColumns) * kCellHeight;
            // Three digits of three dots and two one-dot gaps make 55 texels, leaving 4 clear on
            // the left and 5 on the right of a 64-texel cell. The clear border separates
            // neighbouring numbers.
            const int width = 3 * 3 * pixel + 2 * pixel;
            for (int i = 0; i < 3; ++i)
                DrawDigit(*t, text[i] - '0', cellX + (kCellWidth - width) / 2 + i * 4 * pixel,
                          cellY + kCellHeight - (kCellHeight - 5 * pixel) / 2 - 1, pixel);
        }
        return t;
    }();
    return atlas;
}

glm::vec2 NumberCellScale() { return {1.0f / kNumberColumns, 1.0f / kNumberRows}; }

glm::vec2 NumberCellOffset(int number) {
    // Numbers outside the atlas show its nearest end: -1 gives 0 and 600 gives 511. Number 33 lies
    // in column 1, row 1, so its offset is (1/32, 1/16).
    const int n = std::clamp(number, 0, kNumberColumns * kNumberRows - 1);
    return {static_cast<float>(n % kNumberColumns) / kNumberColumns, static_cast<float>(n / kNumberColumns) / kNumberRows};
}

TexturePtr SoftDisc() {
    static const TexturePtr disc = [] {
        constexpr int size = 64;
        auto t = Texture::Create(size, size, Platform::Colors::Clear);
        t->name = "SoftDisc";
        // Clamping stops filtering at one edge from picking up the opposite edge.
        t->wrapMode = Platform::WrapMode::Clamp;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(size * 0.5f)) / (size * 0.5f);
                const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                // The smoothstep curve flattens at both ends, so neither the centre nor the rim
                // shows a visible ring. Clear texels stay white underneath, which avoids dark
                // fringes when filtered.
                t->SetPixel(x, y, {1, 1, 1, a * a * (3.0f - 2.0f * a)});
            }
        return t;
    }();
    return disc;
}

TexturePtr Coin() {
    static const TexturePtr coin = [] {
        constexpr int size = 96;
        auto t = Texture::Create(size, size, Platform::Colors::Clear);
        t->name = "Coin";
        t->wrapMode = Platform::WrapMode::Clamp;
        const glm::vec2 c(size * 0.5f);
        const float r = size * 0.47f;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const glm::vec2 p(x + 0.5f, y + 0.5f);
                const float d = glm::distance(p, c);
                const float cover = Coverage(d, r);
                if (cover <= 0.0f) continue;
                Color col = d > r * 0.78f ? Palette::GoldDark : Palette::Gold;
                // A raised inner ring and a highlight towards the top left.
                if (std::abs(d - r * 0.55f) < 2.0f) col = glm::mix(col, Palette::GoldDark, 0.6f);
                // The highlight fades linearly to nothing at 0.45 of the radius from its own
                // centre.
                const float shine = std::clamp(1.0f - glm::distance(p, c + glm::vec2(-r * 0.35f, r * 0.35f)) / (r * 0.45f), 0.0f, 1.0f);
                col = glm::mix(col, Platform::Colors::White, shine * 0.6f);
                // Set last, because the mixes above also blend alpha.
                col.a = cover;
                t->SetPixel(x, y, col);
            }
        return t;
    }();
    return coin;
}

TexturePtr BeamGlow() {
    static const TexturePtr beam = [] {
        constexpr int w = 32, h = 16;
        auto t = Texture::Create(w, h, Platform::Colors::Clear);
        t->name = "BeamGlow";
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float across = 1.0f - std::abs((y + 0.5f) / h * 2.0f - 1.0f);
                // One whole sine period spans the width, so the bands join up where the texture
                // repeats.
                const float band = 0.8f + 0.2f * std::sin(6.2831853f * x / w);
                // The cube keeps the white core narrow: halfway to the edge, 0.5 becomes 0.125 and
                // the colour is mostly red.
                const float core = std::pow(across, 3.0f);
                t->SetPixel(x, y, {1.0f, 0.6f + 0.4f * core, 0.6f + 0.4f * core, std::clamp(across * band, 0.0f, 1.0f)});
            }
        return t;
    }();
    return beam;
}

TexturePtr TrackTiles() {
    static const TexturePtr tiles = [] {
        constexpr int size = 64;
        auto t = Texture::Create(size, size, Palette::TrackLight);
        t->name = "TrackTiles";
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Grout covers two sides only; the neighbouring repeat supplies the other two.
                const bool grout = x < 2 || y < 2;
                // A fixed pattern instead of random numbers, so the tiles look the same on every
                // run. Texel (2, 2) gives 448 % 17 = 6, a speck of about 0.35.
                const float speck = ((x * 73 + y * 151) % 17) / 17.0f;
                Color c = grout ? Palette::TrackLine : glm::mix(Palette::TrackLight, Palette::TrackLine, speck * 0.25f);
                c.a = 1.0f;
                t->SetPixel(x, y, c);
            }
        return t;
    }();
    return tiles;
}

TexturePtr Stripes(Color a, Color b) {
    constexpr int size = 32;
    auto t = Texture::Create(size, size, a);
    t->name = "Stripes";
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (((x + y) / 8) % 2) t->SetPixel(x, y, b);
    return t;
}

}  // namespace Doll::ArtTextures
