/*
 * Turns element or canvas coordinates into screen pixels and appends the shapes to ImGui's draw
 * list. Element calls go through the pose from SetElement and then ToScreen; the *At calls skip
 * the pose but still use the current alpha and tint. SetElement must therefore come before an
 * element's drawing, as its values stay in force until replaced.
 */
#include "platform/ui/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Texture.h"
#include "platform/ui/UiFonts.h"

namespace Platform {
namespace {

// Alpha is scaled twice, by the tint and by the panel: 0.8 with a tint alpha of 1 and a panel
// alpha of 0.5 packs as 0.4.
ImU32 Pack(Color c, float alpha, const Color& tint) {
    c *= tint;
    c.a *= alpha;
    return Colors::ToRgba8(c);
}

// A missing texture becomes id 0. The GL name travels inside ImGui's pointer-like id and is not a
// real address.
ImTextureID TextureId(Texture* texture) {
    const uint32_t name = texture ? texture->GpuTexture() : 0;
    return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(name));
}

}  // namespace

UiPainter::UiPainter(ImDrawList& list, const UiFonts& fonts, glm::vec2 screenSize, float canvasScale)
    : list_(list), fonts_(fonts), screenSize_(screenSize), canvasScale_(canvasScale) {}

// The canvas origin is the screen centre and y is flipped. On 1920x1080 at scale 0.5, canvas (100,
// 200) lands at (1010, 440).
glm::vec2 UiPainter::ToScreen(const glm::vec2& canvas) const {
    return {screenSize_.x * 0.5f + canvas.x * canvasScale_, screenSize_.y * 0.5f - canvas.y * canvasScale_};
}

// Leaves the outline in the draw list's pending path, which the caller must fill or stroke to
// consume.
void UiPainter::Path(const glm::vec2& centre, const glm::vec2& size, float radius) {
    const glm::vec2 h = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min(h.x, h.y));
    // A radius above 2 screen pixels gets 7 points per corner; smaller ones get a single point, as
    // the curve would hardly show.
    const int steps = radius * pose_.uniformScale() * canvasScale_ > 2.0f ? 6 : 0;
    // Corners counter-clockwise with y up, which is clockwise on screen as ImGui's fills want.
    const glm::vec2 corners[4] = {{h.x - radius, -h.y + radius}, {h.x - radius, h.y - radius},
                                  {-h.x + radius, h.y - radius}, {-h.x + radius, -h.y + radius}};
    // Starting angles in units of pi, in the order of corners: the bottom-right arc runs from -0.5
    // to 0, and the others follow by quarter turns.
    const float start[4] = {-0.5f, 0.0f, 0.5f, 1.0f};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= steps; ++i) {
            const float a = (start[c] + 0.5f * (steps ? static_cast<float>(i) / steps : 0.0f)) * std::numbers::pi_v<float>;
            const glm::vec2 local = centre + corners[c] + glm::vec2(std::cos(a), std::sin(a)) * radius;
            const glm::vec2 s = ToScreen(pose_.Apply(local));
            list_.PathLineTo({s.x, s.y});
        }
    }
}

void UiPainter::Rect(const glm::vec2& centre, const glm::vec2& size, float radius, const Color& color) {
    // Tested before Path, since returning after it would leave points to join the next shape.
    if (color.a * alpha_ <= 0.0f) return;
    Path(centre, size, radius);
    list_.PathFillConvex(Pack(color, alpha_, tint_));
}

void UiPainter::RectOutline(const glm::vec2& centre, const glm::vec2& size, float radius, const Color& color,
                            float width) {
    if (color.a * alpha_ <= 0.0f) return;
    Path(centre, size, radius);
    // The line is at least one pixel wide, so thin outlines survive a small canvas scale.
    list_.PathStroke(Pack(color, alpha_, tint_), ImDrawFlags_Closed, std::max(1.0f, PixelSize(width)));
}

// With the radius at half the side, the four corner arcs meet and form the circle.
void UiPainter::Circle(const glm::vec2& centre, float radius, const Color& color) {
    Rect(centre, {radius * 2.0f, radius * 2.0f}, radius, color);
}

void UiPainter::ConvexPolygon(const glm::vec2* points, int count, const Color& color) {
    if (count < 3 || color.a * alpha_ <= 0.0f) return;
    for (int i = 0; i < count; ++i) {
        const glm::vec2 s = ToScreen(pose_.Apply(points[i]));
        list_.PathLineTo({s.x, s.y});
    }
    list_.PathFillConvex(Pack(color, alpha_, tint_));
}

void UiPainter::Image(Texture* texture, const glm::vec2& centre, const glm::vec2& size, const glm::vec2& uv0,
                      const glm::vec2& uv1, const Color& tint) {
    if (tint.a * alpha_ <= 0.0f) return;
    const glm::vec2 h = size * 0.5f;
    auto at = [&](float x, float y) {
        const glm::vec2 s = ToScreen(pose_.Apply(centre + glm::vec2(x, y)));
        return ImVec2(s.x, s.y);
    };
    // Corners go top-left, top-right, bottom-right, bottom-left, so the top two take uv1.y and the
    // bottom two uv0.y.
    list_.AddImageQuad(TextureId(texture), at(-h.x, h.y), at(h.x, h.y), at(h.x, -h.y), at(-h.x, -h.y),
                       {uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}, {uv0.x, uv0.y}, Pack(tint, alpha_, tint_));
}

// Measures at the final pixel size and converts back, so widths match what Text draws. At pose
// scale 1 and canvas scale 0.5, size 40 is measured at 20 pixels, and a 60-pixel result returns
// 120.
float UiPainter::TextWidth(std::string_view text, float size) const {
    const float pixels = PixelSize(size);
    ImFont* font = fonts_.Pick(pixels);
    // A zero scale gives zero pixels and leaves here, before the division below.
    if (!font || pixels <= 0.0f) return 0.0f;
    const float width = font->CalcTextSizeA(pixels, 1e9f, 0.0f, text.data(), text.data() + text.size()).x;
    return width / (pose_.uniformScale() * canvasScale_);
}

void UiPainter::Text(std::string_view text, const glm::vec2& anchor, float size, const Color& color,
                     UiTextAlign align) {
    const float pixels = PixelSize(size);
    ImFont* font = fonts_.Pick(pixels);
    if (!font || pixels < 1.0f || color.a * alpha_ <= 0.0f || text.empty()) return;
    const float width = font->CalcTextSizeA(pixels, 1e9f, 0.0f, text.data(), text.data() + text.size()).x;
    glm::vec2 s = ToScreen(pose_.Apply(anchor));
    if (align == UiTextAlign::Center) s.x -= width * 0.5f;
    if (align == UiTextAlign::Right) s.x -= width;
    // AddText wants the top-left corner, so the text moves up by half its height. Rounding to
    // whole pixels keeps the glyphs sharp.
    s.y -= pixels * 0.5f;
    list_.AddText(font, pixels, {std::round(s.x), std::round(s.y)}, Pack(color, alpha_, tint_), text.data(),
                  text.data() + text.size());
}

void UiPainter::ImageAt(Texture* texture, const glm::vec2& canvasCentre, float canvasSize, const Color& tint,
                        float radians) {
    // Corners (+-1, +-1) turned by radians and scaled to half the size.
    const float h = canvasSize * 0.5f;
    // The half size is folded into the sine and cosine, so one multiplication both turns and
    // scales a corner. Unturned at size 84, corner (1, 1) lies 42 right and 42 up.
    const float c = std::cos(radians) * h, s = std::sin(radians) * h;
    auto at = [&](float x, float y) {
        const glm::vec2 p = ToScreen(canvasCentre + glm::vec2(x * c - y * s, x * s + y * c));
        return ImVec2(p.x, p.y);
    };
    list_.AddImageQuad(TextureId(texture), at(-1, 1), at(1, 1), at(1, -1), at(-1, -1), {0, 1}, {1, 1}, {1, 0},
                       {0, 0}, Pack(tint, alpha_, tint_));
}

// Centres the text on the point both ways. Positions are not rounded here, unlike in Text, so a
// moving label can glide between pixels.
void UiPainter::TextAt(std::string_view text, const glm::vec2& canvasCentre, float canvasSize, const Color& color,
                       const Color& outline) {
    const float pixels = canvasSize * canvasScale_;
    ImFont* font = fonts_.Pick(pixels);
    if (!font || pixels < 1.0f || text.empty()) return;
    const float width = font->CalcTextSizeA(pixels, 1e9f, 0.0f, text.data(), text.data() + text.size()).x;
    const glm::vec2 s = ToScreen(canvasCentre) - glm::vec2(width * 0.5f, pixels * 0.5f);
    // The rim is 6% of the text height but at least one pixel: 50 pixels gives 3. Its four
    // diagonal copies go first so that the text covers their middle.
    const float o = std::max(1.0f, pixels * 0.06f);
    if (outline.a > 0.0f)
        for (const glm::vec2 d : {glm::vec2(-o, -o), glm::vec2(o, -o), glm::vec2(-o, o), glm::vec2(o, o)})
            list_.AddText(font, pixels, {s.x + d.x, s.y + d.y}, Pack(outline, alpha_, tint_), text.data(),
                          text.data() + text.size());
    list_.AddText(font, pixels, {s.x, s.y}, Pack(color, alpha_, tint_), text.data(), text.data() + text.size());
}

}  // namespace Platform
