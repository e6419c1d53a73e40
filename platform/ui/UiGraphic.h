#pragma once
#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace Platform {

class UiPainter;
class UiRect;

// Something a UI element draws over its rectangle. A raycast target also takes pointer presses (and so
// keeps them from the game under it).
class UiGraphic : public Component {
public:
    Color color = Colors::White;
    bool raycastTarget = true;

    // Called with the painter already placed on the element.
    virtual void Draw(UiPainter& painter, const UiRect& rect) {}
};

}  // namespace Platform
