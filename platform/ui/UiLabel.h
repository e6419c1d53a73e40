#pragma once
#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiPainter.h"

namespace Platform {

enum class UiVerticalAlign { Top, Middle, Bottom };

// Text in the element's rectangle, with <color=...> mark-up. Lines break at '\n'.
class UiLabel : public UiGraphic {
public:
    UiLabel() { raycastTarget = false; }

    float fontSize = 56.0f;  // reference pixels
    UiTextAlign align = UiTextAlign::Center;
    UiVerticalAlign verticalAlign = UiVerticalAlign::Middle;
    bool richText = true;
    Color outlineColor = Colors::Clear;  // a dark rim keeps text readable over the 3D view
    float lineSpacing = 1.15f;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // The parsed runs of each line, as drawn.
    const std::vector<std::vector<TextRun>>& lines() const { return lines_; }

    void Draw(UiPainter& painter, const UiRect& rect) override;

private:
    void Parse();

    std::string text_;
    Color parsedColor_ = Colors::White;
    bool parsedRich_ = true;
    std::vector<std::vector<TextRun>> lines_;
};

}  // namespace Platform
