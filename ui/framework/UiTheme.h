#pragma once
#include "platform/render/Color.h"
#include "presentation/art/Palette.h"

// The screens' colours: the game's pastel palette with one pink accent, dark ink for text on light cards.
namespace Doll::UiTheme {

using Platform::Colors::Hex;

constexpr Platform::Color Ink = Hex(0x2B2D42);
constexpr Platform::Color InkSoft = Hex(0x6B6F86);
constexpr Platform::Color Card = Hex(0xFFFFFF);
constexpr Platform::Color CardShade = Hex(0xF3EEF8);
constexpr Platform::Color Pink = Palette::Finish;
constexpr Platform::Color PinkDark = Hex(0xC93168);
constexpr Platform::Color Green = Palette::Start;
constexpr Platform::Color Gold = Palette::Gold;
constexpr Platform::Color GoldDark = Palette::GoldDark;
constexpr Platform::Color Blue = Hex(0x4DA3FF);
constexpr Platform::Color Purple = Hex(0x9B6CFF);
constexpr Platform::Color Orange = Hex(0xFF9F43);
constexpr Platform::Color Red = Hex(0xFF3B4E);
constexpr Platform::Color Steel = Palette::Steel;
constexpr Platform::Color Night = Hex(0x1B1D33);
// Dark translucent pills that keep white text readable over the 3D view.
constexpr Platform::Color Glass = Hex(0x1B1D33, 0.62f);
constexpr Platform::Color TextRim = Hex(0x000000, 0.35f);

}  // namespace Doll::UiTheme
