/*
 * Scans mark-up once from left to right, keeping a stack of open colours whose top applies to the
 * text being gathered. An accepted tag flushes that text before it changes the stack, and other
 * characters are copied through. StripRichText runs the same parser and joins the runs, so both
 * agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

namespace Platform {
namespace {

// Surrounding double quotes are dropped before the lookup. An empty result makes the parser keep
// the tag as text.
std::optional<Color> TagColor(std::string_view value) {
    if (!value.empty() && value.front() == '"' && value.back() == '"' && value.size() >= 2)
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return Colors::ParseHex(value);
    return Colors::Named(value);
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const Color& baseColor) {
    std::vector<TextRun> runs;
    // The base colour sits at the bottom and is not popped, so back() stays valid.
    std::vector<Color> stack{baseColor};
    std::string current;
    // Equal neighbours merge: "a<color=red></color>b" over one base colour gives the single run
    // "ab".
    auto flush = [&] {
        if (current.empty()) return;
        if (!runs.empty() && runs.back().color == stack.back())
            runs.back().text += current;
        else
            runs.push_back({current, stack.back()});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                if (tag.starts_with("color=")) {
                    if (auto c = TagColor(tag.substr(6))) {
                        flush();
                        stack.push_back(*c);
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color" && stack.size() > 1) {
                    flush();
                    stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        current += text[i++];
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& run : ParseRichText(text, Colors::White)) out += run.text;
    return out;
}

}  // namespace Platform
