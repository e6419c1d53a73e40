#pragma once
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/ui/UiRect.h"

struct ImDrawList;
struct ImFont;

namespace Platform {

class Texture;
class UiFonts;

enum class UiTextAlign { Left, Center, Right };

// Draws UI shapes, pictures and text through ImGui's draw list. Points are in the current element's own
// units (from its centre, y up) or, for the *At variants, canvas units; both end up in screen pixels.
class UiPainter {
public:
    UiPainter(ImDrawList& list, const UiFonts& fonts, glm::vec2 screenSize, float canvasScale);

    // The element drawn next: its pose, the alpha of its panels and a tint over its colours (a pressed or
    // disabled button darkens).
    void SetElement(const UiPose& pose, float alpha, const Color& tint = Colors::White) {
        pose_ = pose;
        alpha_ = alpha;
        tint_ = tint;
    }
    float alpha() const { return alpha_; }
    const UiPose& pose() const { return pose_; }

    // A rectangle centred at `centre` (element units), corners rounded by `radius`.
    void Rect(const glm::vec2& centre, const glm::vec2& size, float radius, const Color& color);
    void RectOutline(const glm::vec2& centre, const glm::vec2& size, float radius, const Color& color, float width);
    void Circle(const glm::vec2& centre, float radius, const Color& color);
    // A filled convex polygon, its points (element units) counter-clockwise.
    void ConvexPolygon(const glm::vec2* points, int count, const Color& color);
    // A picture over the rectangle; uv0 is the texture point at the bottom-left corner, uv1 at the top-right.
    void Image(Texture* texture, const glm::vec2& centre, const glm::vec2& size, const glm::vec2& uv0,
               const glm::vec2& uv1, const Color& tint);
    // Text of `size` reference pixels: one line, placed by its alignment at `anchor` (the vertical middle).
    void Text(std::string_view text, const glm::vec2& anchor, float size, const Color& color, UiTextAlign align);
    // The width of the text in element units.
    float TextWidth(std::string_view text, float size) const;
    // Same, in canvas units, ignoring the element's pose (world labels, fly-to sprites).
    void ImageAt(Texture* texture, const glm::vec2& canvasCentre, float canvasSize, const Color& tint, float radians);
    void TextAt(std::string_view text, const glm::vec2& canvasCentre, float canvasSize, const Color& color,
                const Color& outline);

    glm::vec2 ToScreen(const glm::vec2& canvas) const;

private:
    float PixelSize(float elementSize) const { return elementSize * pose_.uniformScale() * canvasScale_; }
    void Path(const glm::vec2& centre, const glm::vec2& size, float radius);

    ImDrawList& list_;
    const UiFonts& fonts_;
    glm::vec2 screenSize_;
    float canvasScale_;
    UiPose pose_;
    float alpha_ = 1.0f;
    Color tint_ = Colors::White;
};

}  // namespace Platform
