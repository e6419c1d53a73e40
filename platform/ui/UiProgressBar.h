#pragma once
#include "platform/ui/UiGraphic.h"

namespace Platform {

// A bar filled from the left by value (0..1, clamped).
class UiProgressBar : public UiGraphic {
public:
    UiProgressBar() { raycastTarget = false; }

    Color backColor = Colors::Hex(0x2B2D42, 0.6f);
    Color fillColor = Colors::Hex(0xFFC93C);
    float cornerRadius = 20.0f;
    float padding = 6.0f;

    float value() const { return value_; }
    void SetValue(float v);

    void Draw(UiPainter& painter, const UiRect& rect) override;

private:
    float value_ = 0.0f;
};

}  // namespace Platform
