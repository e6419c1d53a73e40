#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

namespace Platform {

// Linear RGBA in [0, 1]; .r .g .b .a name the channels.
using Color = glm::vec4;

namespace Colors {

constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};
constexpr Color Clear{0, 0, 0, 0};

// 0xRRGGBB with full alpha.
constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}
// "#rrggbb" or "#rrggbbaa" (the '#' optional); nullopt when malformed.
std::optional<Color> ParseHex(std::string_view text);
// The mark-up colour names: red, green, blue, white, black, yellow, cyan, magenta, orange, purple, grey...
std::optional<Color> Named(std::string_view name);
// Packed as bytes R, G, B, A in memory order (little-endian 0xAABBGGRR), the layout textures and ImGui use.
uint32_t ToRgba8(const Color& c);

}  // namespace Colors
}  // namespace Platform
