#pragma once
#include <glm/vec2.hpp>

#include "platform/render/Texture.h"
#include "platform/ui/UiGraphic.h"

namespace Platform {

enum class UiShape { Rect, Circle };

// A picture or a plain shape over the element's rectangle. A picture is a texture made in code; without
// one the rectangle is filled with the colour, corners rounded by cornerRadius. fillAmount < 1 shows only
// the left part (bars that fill).
class UiImage : public UiGraphic {
public:
    TexturePtr texture;
    glm::vec2 uvMin{0.0f, 0.0f};
    glm::vec2 uvMax{1.0f, 1.0f};
    UiShape shape = UiShape::Rect;
    float cornerRadius = 0.0f;
    float fillAmount = 1.0f;
    Color outlineColor = Colors::Clear;
    float outlineWidth = 0.0f;
    // A darker copy drawn offset under the shape: the chunky look of the game's buttons.
    glm::vec2 shadowOffset{0.0f, 0.0f};
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.35f};

    void Draw(UiPainter& painter, const UiRect& rect) override;
};

// A panel's background that dims the game behind a pop-up.
class UiDimmer : public UiImage {
public:
    UiDimmer() { color = {0.05f, 0.05f, 0.12f, 0.6f}; }
};

}  // namespace Platform
