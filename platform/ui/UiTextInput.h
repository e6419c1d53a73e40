#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/UiEvent.h"
#include "platform/ui/UiSelectable.h"

namespace Platform {

// A one-line text field. A press focuses it and asks the platform for text entry; typed text is added up to
// characterLimit characters (counted as UTF-8 code points, 0 for none); Submit or focusing elsewhere ends
// the edit.
class UiTextInput : public UiSelectable {
public:
    int characterLimit = 0;
    std::string placeholder;
    float fontSize = 52.0f;
    Color textColor = Colors::Hex(0x2B2D42);
    Color placeholderColor = Colors::Hex(0x9AA0B4);
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text as code does: cut to the limit, no edit events.
    void SetText(std::string_view text);
    bool focused() const { return focused_; }

    // Editing; each is ignored while the field is not focused.
    void InsertText(std::string_view utf8);
    void Backspace();
    void Submit();

    void Focus();
    void Unfocus();

    void OnClick() override { Focus(); }
    void OnDisable() override { Unfocus(); }
    void Draw(UiPainter& painter, const UiRect& rect) override;

    // The one focused field, if any.
    static UiTextInput* Focused();
    // Told when text entry should start (true) or stop; the app turns the platform's text input on and off.
    static void SetTextEntryHandler(std::function<void(bool)> handler);

    static size_t CodePointCount(std::string_view utf8);

private:
    std::string text_;
    bool focused_ = false;
    float caretClock_ = 0.0f;
};

}  // namespace Platform
