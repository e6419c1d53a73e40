/*
 * Checks how text with colour tags is cut into runs, each holding a piece of text and its colour.
 * A table pairs inputs with the expected runs, and one loop parses each input and compares.
 * StripRichText() is checked last, for the text alone.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

using Platform::Color;
using Platform::Colors::Hex;

namespace {

struct RunCase {
    const char* text;
    std::vector<std::pair<std::string, Color>> runs;
};

TEST(UiRichText, ColourTagsSplitTextIntoRuns) {
    const Color base = Hex(0x111111);
    // Colours nest: closing blue brings back red for "c", and the second close brings back the
    // base for "d". An eight-digit colour ends in alpha, so 80 is 128/255. Empty text gives no
    // runs at all.
    const std::vector<RunCase> cases = {
        {"plain", {{"plain", base}}},
        {"You Killed <color=#FF0000>Bob</color>!", {{"You Killed ", base}, {"Bob", Hex(0xFF0000)}, {"!", base}}},
        {"<color=cyan>Remote</color> ready", {{"Remote", Hex(0x00FFFF)}, {" ready", base}}},
        {"<color=#00ff0080>half</color>", {{"half", Hex(0x00FF00, 128 / 255.0f)}}},
        {"<color=red>a<color=blue>b</color>c</color>d",
         {{"a", Hex(0xFF0000)}, {"b", Hex(0x0000FF)}, {"c", Hex(0xFF0000)}, {"d", base}}},
        {"<color=\"yellow\">q</color>", {{"q", Hex(0xFFFF00)}}},
        // Unclosed colours run to the end; unknown or malformed tags stay as text; a stray close is text.
        {"<color=#FF0000>open", {{"open", Hex(0xFF0000)}}},
        {"<color=nocolour>x</color>", {{"<color=nocolour>x</color>", base}}},
        {"a</color>b", {{"a</color>b", base}}},
        {"<b>bold</b>", {{"<b>bold</b>", base}}},
        {"2 < 3", {{"2 < 3", base}}},
        {"", {}},
    };
    for (const RunCase& c : cases) {
        const auto runs = Platform::ParseRichText(c.text, base);
        // The sizes must match before the loop below indexes both lists.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first) << c.text;
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(runs[i].color[k], c.runs[i].second[k], 1e-3f) << c.text;
        }
    }
    EXPECT_EQ(Platform::StripRichText("<color=cyan>Remote config</color> fetched"), "Remote config fetched");
}

}  // namespace
