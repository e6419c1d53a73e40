/*
 * Edits a one-line UTF-8 string and keeps at most one field focused across the program. Focus
 * records the field in a file-wide reference and tells the entry handler to start; InsertText and
 * Backspace then change the text and raise onValueChanged. Unfocus, which Submit also goes
 * through, stops entry and raises onEndEdit with the final text.
 */
#include "platform/ui/UiTextInput.h"

#include <cmath>

#include "platform/loop/Time.h"
#include "platform/scene/ObjRef.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

ObjRef<UiTextInput> g_focused;
std::function<void(bool)> g_entryHandler;

// UTF-8 continuation bytes have the form 10xxxxxx, so the top two bits tell them from the first
// byte of a character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The byte length of the first `count` code points.
size_t PrefixBytes(std::string_view utf8, size_t count) {
    // Steps over one lead byte and its continuation bytes per count: for "aéb" and a count of 2, i
    // goes to 1, then 3.
    size_t i = 0;
    while (i < utf8.size() && count > 0) {
        ++i;
        while (i < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i]))) ++i;
        --count;
    }
    return i;
}

}  // namespace

size_t UiTextInput::CodePointCount(std::string_view utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if (!IsContinuation(c)) ++n;
    return n;
}

UiTextInput* UiTextInput::Focused() { return g_focused.Get(); }
void UiTextInput::SetTextEntryHandler(std::function<void(bool)> handler) { g_entryHandler = std::move(handler); }

void UiTextInput::SetText(std::string_view text) {
    text_ = characterLimit > 0 ? std::string(text.substr(0, PrefixBytes(text, characterLimit))) : std::string(text);
}

void UiTextInput::InsertText(std::string_view utf8) {
    if (!focused_ || utf8.empty()) return;
    if (characterLimit > 0) {
        const size_t have = CodePointCount(text_);
        // Leaving here also keeps the unsigned subtraction below from wrapping round when the text
        // already fills the limit.
        if (have >= static_cast<size_t>(characterLimit)) return;
        utf8 = utf8.substr(0, PrefixBytes(utf8, characterLimit - have));
    }
    text_ += utf8;
    onValueChanged.Invoke(text_);
}

void UiTextInput::Backspace() {
    if (!focused_ || text_.empty()) return;
    size_t cut = text_.size() - 1;
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(text_[cut]))) --cut;
    text_.erase(cut);
    onValueChanged.Invoke(text_);
}

void UiTextInput::Submit() { Unfocus(); }

void UiTextInput::Focus() {
    if (focused_ || !IsInteractable()) return;
    // The old field lets go first, so the handler hears false and then true; in the reverse order
    // its last word would be to stop.
    if (UiTextInput* other = g_focused.Get(); other && other != this) other->Unfocus();
    focused_ = true;
    caretClock_ = 0.0f;
    g_focused = this;
    if (g_entryHandler) g_entryHandler(true);
}

void UiTextInput::Unfocus() {
    if (!focused_) return;
    // Cleared before the callbacks run, so an Unfocus called from one of them returns at once.
    focused_ = false;
    if (g_focused.Get() == this) g_focused.Reset();
    if (g_entryHandler) g_entryHandler(false);
    onEndEdit.Invoke(text_);
}

void UiTextInput::Draw(UiPainter& painter, const UiRect& rect) {
    const glm::vec2 size = rect.layoutSize();
    painter.Rect({0, 0}, size, size.y * 0.25f, color);
    painter.RectOutline({0, 0}, size, size.y * 0.25f, focused_ ? Colors::Hex(0xFF4F8B) : Colors::Hex(0xC9CCD8), 6.0f);
    const float left = -size.x * 0.5f + size.y * 0.35f;
    if (text_.empty() && !focused_) {
        painter.Text(placeholder, {left, 0}, fontSize, placeholderColor, UiTextAlign::Left);
        return;
    }
    painter.Text(text_, {left, 0}, fontSize, textColor, UiTextAlign::Left);
    if (focused_) {
        caretClock_ += Time::unscaledDeltaTime();
        // The caret shows for the first 0.55 of each second: a clock of 2.3 draws it, 2.7 does
        // not.
        if (std::fmod(caretClock_, 1.0f) < 0.55f) {
            const float x = left + painter.TextWidth(text_, fontSize) + 6.0f;
            painter.Rect({x, 0}, {5.0f, fontSize}, 0.0f, textColor);
        }
    }
}

}  // namespace Platform
