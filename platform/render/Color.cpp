/*
 * Turns colour text into float colours and float colours into packed bytes. Both text lookups
 * build their result through Hex and report unknown input as nullopt, leaving the fallback to the
 * caller.
 */
#include "platform/render/Color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace Platform::Colors {

std::optional<Color> ParseHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Parsing stops at the first non-hex character, so the end must be checked too: "12345G"
    // parses five digits and is refused here.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (text.size() == 6) return Hex(value);
    // With eight digits the lowest byte is alpha: FF000080 gives red FF0000 and alpha 128/255,
    // about 0.5.
    return Hex(value >> 8, (value & 0xFF) / 255.0f);
}

std::optional<Color> Named(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, uint32_t>, 18> kNames{{
        {"red", 0xFF0000},    {"green", 0x008000},   {"blue", 0x0000FF},   {"white", 0xFFFFFF},
        {"black", 0x000000},  {"yellow", 0xFFFF00},  {"cyan", 0x00FFFF},   {"aqua", 0x00FFFF},
        {"magenta", 0xFF00FF}, {"orange", 0xFFA500}, {"purple", 0x800080}, {"grey", 0x808080},
        {"gray", 0x808080},   {"lime", 0x00FF00},    {"brown", 0xA52A2A},  {"navy", 0x000080},
        {"silver", 0xC0C0C0}, {"maroon", 0x800000},
    }};
    // The match is exact, so "Red" is not found.
    for (const auto& [n, rgb] : kNames)
        if (n == name) return Hex(rgb);
    return std::nullopt;
}

uint32_t ToRgba8(const Color& c) {
    // Clamping stops a channel spilling into its neighbour, and adding 0.5 rounds to nearest: 0.5
    // becomes 128.
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

}  // namespace Platform::Colors
