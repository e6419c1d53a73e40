#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace Platform {

struct TextRun {
    std::string text;
    Color color;
};

// Splits mark-up text into runs of one colour: <color=#rrggbb>, <color=#rrggbbaa> or <color=name> open a
// colour, </color> closes the innermost. A tag that does not parse is kept as plain text, as the engine
// shows it; an unclosed tag colours to the end.
std::vector<TextRun> ParseRichText(std::string_view text, const Color& baseColor);
// The text without its tags.
std::string StripRichText(std::string_view text);

}  // namespace Platform
