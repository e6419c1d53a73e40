/*
 * Holds the colours that the art code reads when it builds materials, textures and lighting. They
 * are compile-time constants, so changing one means rebuilding, while recolouring at run time goes
 * through the materials. Values are RGB, with an optional opacity as the second argument.
 */
#pragma once
#include "platform/render/Color.h"

// The game's colours: saturated pastels under a bright sky, one accent pink for danger and buttons.
namespace Doll::Palette {

using Platform::Colors::Hex;

constexpr Platform::Color Sky = Hex(0x8FD3F4);
constexpr Platform::Color Fog = Hex(0xC8ECFA);
constexpr Platform::Color Ambient = Hex(0x707C98);
constexpr Platform::Color Sun = Hex(0xFFF4E0);

constexpr Platform::Color Sand = Hex(0xF2D7A6);
constexpr Platform::Color Grass = Hex(0x8BD46E);
constexpr Platform::Color TrackLight = Hex(0xF7F3EE);
// Colours the grout and also tints the specks on the pale tiles, so a change affects both.
constexpr Platform::Color TrackLine = Hex(0xE2D9CF);
constexpr Platform::Color Wall = Hex(0xF58AA8);
constexpr Platform::Color WallDark = Hex(0xC9577A);
constexpr Platform::Color Start = Hex(0x3DDC84);
constexpr Platform::Color Finish = Hex(0xFF4F8B);

// The same green is the first entry of CrowdColors.
constexpr Platform::Color Tracksuit = Hex(0x1FA37A);
constexpr Platform::Color TracksuitTrim = Hex(0xE9F7F1);
constexpr Platform::Color Skin = Hex(0xF5C9A5);
constexpr Platform::Color SkinDark = Hex(0xB97D55);
// Also used for the eyes of the runners and the doll.
constexpr Platform::Color Hair = Hex(0x2A1E1B);
constexpr Platform::Color Shoe = Hex(0xF4F4F4);
constexpr Platform::Color Guard = Hex(0xE8417A);

constexpr Platform::Color DollDress = Hex(0xF39A2B);
constexpr Platform::Color DollShirt = Hex(0xFFE25C);
constexpr Platform::Color DollHair = Hex(0x1D1A26);
constexpr Platform::Color DollSock = Hex(0xFFFFFF);
constexpr Platform::Color DollShoe = Hex(0x2F3A8F);

constexpr Platform::Color Steel = Hex(0xC4CCD6);
constexpr Platform::Color SteelDark = Hex(0x6B7686);
constexpr Platform::Color Laser = Hex(0xFF2E4D);
// The opacity of 0.45 needs a material with transparent blending, which ArtKit sets.
constexpr Platform::Color Glass = Hex(0x9FE8FF, 0.45f);
constexpr Platform::Color Cookie = Hex(0xE0A85C);
constexpr Platform::Color CookieDark = Hex(0xA86C2C);
constexpr Platform::Color Gold = Hex(0xFFC93C);
// Shades the coin's rim and its inner ring.
constexpr Platform::Color GoldDark = Hex(0xD98E04);
constexpr Platform::Color Leaf = Hex(0x4FBF67);
constexpr Platform::Color Trunk = Hex(0x9A6A45);

// Tracksuit colours of the crowd, picked by runner index.
constexpr Platform::Color CrowdColors[] = {Hex(0x1FA37A), Hex(0x18977F), Hex(0x2BB38A), Hex(0x1C8F6B),
                                           Hex(0x36B58F), Hex(0x14A08C)};

}  // namespace Doll::Palette
