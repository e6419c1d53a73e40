/*
 * Caches the text as coloured runs per line, and lays them out afresh at each Draw from the
 * current size, alignment and rectangle. SetText parses at once, while changes to the public
 * colour or mode fields are noticed in Draw.
 */
#include "platform/ui/UiLabel.h"

#include "platform/ui/UiRect.h"

namespace Platform {

void UiLabel::SetText(std::string text) {
    // Checking for no lines lets a first empty text through, so it is parsed too.
    if (text == text_ && !lines_.empty()) return;
    text_ = std::move(text);
    Parse();
}

// Leaves at least one line, even for empty text. Lines are parsed separately, so a colour left
// open stops at the line break.
void UiLabel::Parse() {
    parsedColor_ = color;
    parsedRich_ = richText;
    lines_.clear();
    std::string_view rest = text_;
    while (true) {
        const size_t nl = rest.find('\n');
        const std::string_view line = rest.substr(0, nl);
        lines_.push_back(richText ? ParseRichText(line, color) : std::vector<TextRun>{{std::string(line), color}});
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
}

void UiLabel::Draw(UiPainter& painter, const UiRect& rect) {
    // The base colour is part of the parsed runs; parse again if it or the mode changed.
    if (lines_.empty() || parsedColor_ != color || parsedRich_ != richText) Parse();
    const glm::vec2 half = rect.layoutSize() * 0.5f;
    const float step = fontSize * lineSpacing;
    const float blockHeight = step * static_cast<float>(lines_.size() - 1);
    // y is the middle of the first line. Three centred lines at size 56 step by 64.4 and sit at
    // 64.4, 0 and -64.4.
    float y = verticalAlign == UiVerticalAlign::Top      ? half.y - fontSize * 0.5f
              : verticalAlign == UiVerticalAlign::Bottom ? -half.y + fontSize * 0.5f + blockHeight
                                                         : blockHeight * 0.5f;
    const float rim = fontSize * 0.05f;
    for (const auto& runs : lines_) {
        float width = 0.0f;
        // The whole line is measured first because its runs are drawn separately, left-aligned,
        // from one shared start.
        for (const TextRun& run : runs) width += painter.TextWidth(run.text, fontSize);
        float x = align == UiTextAlign::Left ? -half.x : align == UiTextAlign::Right ? half.x - width : -width * 0.5f;
        for (const TextRun& run : runs) {
            if (outlineColor.a > 0.0f)
                for (const glm::vec2 d : {glm::vec2(-rim, -rim), glm::vec2(rim, -rim), glm::vec2(-rim, rim),
                                          glm::vec2(rim, rim)})
                    painter.Text(run.text, {x + d.x, y + d.y}, fontSize, outlineColor, UiTextAlign::Left);
            painter.Text(run.text, {x, y}, fontSize, run.color, UiTextAlign::Left);
            x += painter.TextWidth(run.text, fontSize);
        }
        y -= step;
    }
}

}  // namespace Platform
