/*
 * Paints the interface icons from layered shapes and keeps the finished textures. IconTexture
 * looks up the slot of the icon and calls Draw when it is empty; Draw starts a new raster, runs
 * the case of that icon and finishes it as a texture. Within a case the order of calls is the
 * stacking order: later fills cover earlier ones, and a cut makes a hole through the layers
 * painted so far. Coordinates run from -1 to 1 with y up, so anything beyond that falls outside
 * the picture.
 */
#include "ui/framework/Icons.h"

#include <array>
#include <numbers>

#include "ui/framework/IconRaster.h"
#include "ui/framework/UiTheme.h"

namespace Doll {
namespace {

using namespace Shapes;
using glm::vec2;
namespace T = UiTheme;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr Platform::Color kWhite = Platform::Colors::White;

// The neckline is a circle of radius 0.24 around y 0.8, which takes a dip down to 0.56 out of the
// top edge at 0.74.
Shape ShirtShape() {
    return Subtract(Polygon({{-0.32f, 0.74f}, {-0.92f, 0.42f}, {-0.7f, -0.02f}, {-0.48f, 0.1f}, {-0.48f, -0.82f},
                             {0.48f, -0.82f}, {0.48f, 0.1f}, {0.7f, -0.02f}, {0.92f, 0.42f}, {0.32f, 0.74f}}),
                    Circle({0, 0.8f}, 0.24f));
}

Shape HatShape() {
    // The box starts at 0.3 - 0.42 = -0.12, the height of the circle's centre, so the upper half
    // of the disc stays. The brim reaches up to -0.08 and so overlaps the dome by 0.04.
    const Shape dome = Intersect(Circle({-0.1f, -0.12f}, 0.66f), Box({-0.1f, 0.3f}, {0.8f, 0.42f}));
    return Union(dome, Box({0.22f, -0.2f}, {0.74f, 0.12f}, 0.1f));
}

// Joined into one shape so that Outlined runs a single rim round the whole hand; separately
// outlined parts would show rims where they meet.
Shape HandShape() {
    Shape hand = Segment({0.05f, 0.05f}, {0.05f, 0.82f}, 0.14f);  // the pointing finger
    hand = Union(hand, Box({0.2f, -0.36f}, {0.36f, 0.42f}, 0.22f));
    for (float x : {0.28f, 0.5f}) hand = Union(hand, Segment({x, -0.1f}, {x, 0.12f}, 0.12f));
    return Union(hand, Segment({-0.16f, -0.3f}, {-0.42f, 0.02f}, 0.11f));  // the thumb
}

Platform::TexturePtr Draw(Icon icon) {
    IconRaster r;
    switch (icon) {
        case Icon::Play:
            // Grow rounds the corners of the triangle and moves its edges out by 0.1, so the tip
            // ends at 0.76 instead of 0.66.
            r.Fill(Grow(Polygon({{-0.4f, 0.62f}, {-0.4f, -0.62f}, {0.66f, 0.0f}}), 0.1f), kWhite);
            break;
        case Icon::Shirt: r.Outlined(ShirtShape(), kWhite, T::Ink, 0.06f); break;
        case Icon::Hat: r.Outlined(HatShape(), kWhite, T::Ink, 0.06f); break;
        case Icon::Paw:
            r.Fill(Box({0, -0.35f}, {0.36f, 0.3f}, 0.28f), kWhite);
            for (vec2 c : {vec2(-0.55f, 0.12f), vec2(-0.2f, 0.45f), vec2(0.2f, 0.45f), vec2(0.55f, 0.12f)})
                r.Fill(Circle(c, 0.19f), kWhite);
            break;
        case Icon::Gift:
            r.Fill(Box({0, -0.32f}, {0.72f, 0.52f}, 0.08f), T::Pink);
            r.Fill(Box({0, 0.3f}, {0.84f, 0.18f}, 0.08f), T::PinkDark);
            r.Fill(Box({0, -0.1f}, {0.13f, 0.76f}), T::Gold);
            r.Fill(Union(Circle({-0.26f, 0.62f}, 0.2f), Circle({0.26f, 0.62f}, 0.2f)), T::Gold);
            // The holes reach in to 0.18 from the middle and the ribbon ends at 0.13, so only the
            // two loops are pierced.
            r.Cut(Union(Circle({-0.26f, 0.62f}, 0.08f), Circle({0.26f, 0.62f}, 0.08f)));
            break;
        case Icon::Target:
            r.Fill(Circle({0, 0}, 0.9f), T::Red);
            r.Fill(Circle({0, 0}, 0.66f), kWhite);
            r.Fill(Circle({0, 0}, 0.42f), T::Red);
            r.Fill(Circle({0, 0}, 0.18f), kWhite);
            r.Fill(Segment({0.05f, 0.05f}, {0.72f, 0.72f}, 0.07f), T::Ink);
            r.Fill(Polygon({{0.6f, 0.9f}, {0.9f, 0.6f}, {0.92f, 0.92f}}), T::Ink);
            break;
        case Icon::Wheel: {
            const std::array<Platform::Color, 4> colors{T::Pink, T::Gold, T::Blue, T::Green};
            // Eight slices of 45 degrees, well under the half turn Pie allows. The colours repeat
            // after four, so opposite slices match.
            for (int i = 0; i < 8; ++i)
                r.Fill(Pie({0, -0.06f}, 0.8f, i * kPi / 4, (i + 1) * kPi / 4), colors[static_cast<size_t>(i % 4)]);
            r.Fill(Ring({0, -0.06f}, 0.82f, 0.12f), kWhite);
            r.Fill(Circle({0, -0.06f}, 0.16f), kWhite);
            r.Fill(Grow(Polygon({{-0.16f, 0.98f}, {0.16f, 0.98f}, {0, 0.66f}}), 0.02f), T::Red);
            break;
        }
        case Icon::Dice:
            r.Outlined(Box({0, 0}, {0.72f, 0.72f}, 0.2f), kWhite, T::Ink, 0.07f);
            // The exact comparison picks out the middle pip, since its centre is the same
            // constant.
            for (vec2 c : {vec2(-0.36f, 0.36f), vec2(0, 0), vec2(0.36f, -0.36f), vec2(0.36f, 0.36f), vec2(-0.36f, -0.36f)})
                r.Fill(Circle(c, 0.12f), c == vec2(0, 0) ? T::Red : T::Ink);
            break;
        case Icon::Trophy:
            r.Fill(Ring({-0.5f, 0.38f}, 0.22f, 0.1f), T::GoldDark);
            r.Fill(Ring({0.5f, 0.38f}, 0.22f, 0.1f), T::GoldDark);
            r.Fill(Intersect(Circle({0, 0.46f}, 0.56f), Box({0, 0.1f}, {0.6f, 0.56f})), T::Gold);
            r.Fill(Box({0, 0.68f}, {0.56f, 0.1f}, 0.05f), T::Gold);
            r.Fill(Box({0, -0.32f}, {0.1f, 0.26f}), T::GoldDark);
            r.Fill(Box({0, -0.66f}, {0.42f, 0.14f}, 0.05f), T::Gold);
            r.Fill(Star({0, 0.34f}, 0.22f, 0.1f, 5), kWhite);
            break;
        case Icon::Video:
            r.Fill(Box({-0.14f, 0}, {0.62f, 0.46f}, 0.14f), kWhite);
            r.Fill(Grow(Polygon({{0.5f, 0}, {0.88f, 0.36f}, {0.88f, -0.36f}}), 0.04f), kWhite);
            // A hole and not a dark triangle: whatever lies behind the icon shows through.
            r.Cut(Grow(Polygon({{-0.3f, 0.22f}, {-0.3f, -0.22f}, {0.06f, 0}}), 0.03f));
            break;
        case Icon::Heart:
            r.Fill(Union(Union(Circle({-0.36f, 0.26f}, 0.42f), Circle({0.36f, 0.26f}, 0.42f)),
                         Polygon({{-0.74f, 0.12f}, {0.74f, 0.12f}, {0, -0.8f}})),
                   T::Red);
            r.Fill(Circle({-0.42f, 0.38f}, 0.12f), Platform::Colors::Hex(0xFFFFFF, 0.7f));
            break;
        case Icon::Retry:
            // The slice removes 27 to 99 degrees, and its radius of 1.0 passes the ring's outer
            // edge at 0.71, so the gap goes right through. The arrowhead is filled afterwards
            // because it sits in that gap and would be removed with it.
            r.Fill(Subtract(Ring({0, 0}, 0.6f, 0.22f), Pie({0, 0}, 1.0f, 0.15f * kPi, 0.55f * kPi)), kWhite);
            r.Fill(Grow(Polygon({{0.26f, 0.86f}, {0.26f, 0.24f}, {0.8f, 0.58f}}), 0.03f), kWhite);
            break;
        case Icon::Skull:
            r.Fill(Union(Circle({0, 0.16f}, 0.7f), Box({0, -0.52f}, {0.38f, 0.3f}, 0.12f)), kWhite);
            r.Cut(Circle({-0.28f, 0.12f}, 0.19f));
            r.Cut(Circle({0.28f, 0.12f}, 0.19f));
            r.Cut(Polygon({{0, -0.06f}, {-0.1f, -0.24f}, {0.1f, -0.24f}}));
            for (float x : {-0.15f, 0.0f, 0.15f}) r.Cut(Box({x, -0.66f}, {0.035f, 0.14f}));
            break;
        case Icon::Saw:
            r.Fill(Star({0, 0}, 0.94f, 0.72f, 14), T::Steel);
            r.Fill(Circle({0, 0}, 0.5f), Platform::Colors::Hex(0xDDE3EA));
            r.Fill(Circle({0, 0}, 0.16f), T::Ink);
            break;
        case Icon::Laser:
            r.Fill(Box({-0.72f, 0}, {0.12f, 0.82f}, 0.06f), T::Steel);
            r.Fill(Box({0.72f, 0}, {0.12f, 0.82f}, 0.06f), T::Steel);
            for (float y : {-0.4f, 0.0f, 0.4f}) {
                // The wide beam is partly transparent and the thin white one sits on top, which
                // reads as a glow around a bright core.
                r.Fill(Segment({-0.6f, y}, {0.6f, y}, 0.1f), Platform::Colors::Hex(0xFF2E4D, 0.45f));
                r.Fill(Segment({-0.6f, y}, {0.6f, y}, 0.04f), kWhite);
            }
            break;
        case Icon::DollEye:
            // Two discs of radius 1.1, centred 0.62 below and above, share a lens that reaches
            // 0.48 up and down from the middle, with its points near x = 0.91 and -0.91.
            r.Fill(Intersect(Circle({0, -0.62f}, 1.1f), Circle({0, 0.62f}, 1.1f)), kWhite);
            r.Fill(Circle({0, 0}, 0.36f), T::Orange);
            r.Fill(Circle({0, 0}, 0.16f), T::Ink);
            r.Fill(Circle({0.1f, 0.1f}, 0.06f), kWhite);
            break;
        case Icon::Fall:
            r.Fill(Box({0, -0.66f}, {0.8f, 0.22f}, 0.22f), T::Ink);
            r.Fill(Box({0, 0.34f}, {0.14f, 0.5f}, 0.06f), kWhite);
            r.Fill(Grow(Polygon({{-0.44f, -0.04f}, {0.44f, -0.04f}, {0, -0.5f}}), 0.03f), kWhite);
            break;
        // Reaches 0.88 + 0.04 + 0.06 = 0.98 from its centre at -0.04, so the top of the rim ends
        // at 0.94, inside the picture.
        case Icon::Star: r.Outlined(Grow(Star({0, -0.04f}, 0.88f, 0.4f, 5), 0.04f), T::Gold, T::GoldDark, 0.06f); break;
        case Icon::Burst:
            r.Fill(Star({0, 0}, 0.98f, 0.78f, 16), T::Orange);
            r.Fill(Star({0, 0}, 0.86f, 0.68f, 16, 0.1f), T::Gold);
            break;
        case Icon::Lock:
            r.Fill(Intersect(Ring({0, 0.28f}, 0.38f, 0.16f), Box({0, 0.6f}, {0.6f, 0.4f})), T::Steel);
            r.Fill(Box({0, -0.34f}, {0.56f, 0.44f}, 0.12f), T::Gold);
            r.Cut(Union(Circle({0, -0.24f}, 0.12f), Box({0, -0.46f}, {0.05f, 0.16f})));
            break;
        case Icon::Close:
            // One union and not two fills, so the soft edge where the bars cross is blended once.
            r.Fill(Union(Segment({-0.5f, -0.5f}, {0.5f, 0.5f}, 0.15f), Segment({-0.5f, 0.5f}, {0.5f, -0.5f}, 0.15f)),
                   kWhite);
            break;
        case Icon::Hand: r.Outlined(HandShape(), kWhite, T::Ink, 0.08f); break;
        case Icon::Person:
            r.Fill(Circle({0, 0.42f}, 0.34f), kWhite);
            r.Fill(Intersect(Circle({0, -0.7f}, 0.72f), Box({0, -0.4f}, {0.8f, 0.4f})), kWhite);
            break;
        case Icon::Crown:
            r.Outlined(Polygon({{-0.8f, -0.5f}, {-0.8f, 0.5f}, {-0.4f, 0.05f}, {0, 0.7f}, {0.4f, 0.05f}, {0.8f, 0.5f},
                                {0.8f, -0.5f}}),
                       T::Gold, T::GoldDark, 0.06f);
            break;
        case Icon::Check:
            r.Fill(Union(Segment({-0.62f, 0.02f}, {-0.2f, -0.46f}, 0.15f), Segment({-0.2f, -0.46f}, {0.66f, 0.5f}, 0.15f)),
                   kWhite);
            break;
        case Icon::Flag:
            r.Fill(Box({-0.66f, 0}, {0.07f, 0.86f}, 0.05f), T::Ink);
            r.Fill(Polygon({{-0.6f, 0.8f}, {0.8f, 0.56f}, {-0.6f, 0.12f}}), T::Pink);
            break;
        case Icon::Gear:
            // The hole comes out after the growing; Grow around the whole Subtract would shrink
            // its radius from 0.28 to 0.22.
            r.Fill(Subtract(Grow(Star({0, 0}, 0.82f, 0.62f, 8), 0.06f), Circle({0, 0}, 0.28f)), kWhite);
            break;
        case Icon::Speaker:
            r.Fill(Grow(Polygon({{-0.78f, 0.24f},
                                 {-0.42f, 0.24f},
                                 {0.02f, 0.62f},
                                 {0.02f, -0.62f},
                                 {-0.42f, -0.24f},
                                 {-0.78f, -0.24f}}),
                        0.05f),
                   kWhite);
            // The sound waves: the box begins at x = 0.1, so only the right-hand part of each ring
            // stays and nothing is drawn over the cone, which ends at 0.07.
            for (float radius : {0.36f, 0.66f})
                r.Fill(Intersect(Ring({0.02f, 0}, radius, 0.09f), Box({0.6f, 0}, {0.5f, 0.9f})), kWhite);
            break;
        case Icon::Note:
            r.Fill(Circle({-0.34f, -0.5f}, 0.28f), kWhite);
            r.Fill(Box({-0.1f, 0.12f}, {0.07f, 0.64f}), kWhite);
            r.Fill(Polygon({{-0.1f, 0.76f}, {0.62f, 0.46f}, {0.62f, 0.18f}, {-0.1f, 0.44f}}), kWhite);
            break;
        case Icon::Vibrate:
            r.Outlined(Box({0, 0}, {0.34f, 0.66f}, 0.1f), T::Blue, kWhite, 0.08f);
            r.Fill(Circle({0, -0.48f}, 0.07f), kWhite);
            // s mirrors the strokes: two on each side of the phone, at 0.56 and 0.8.
            for (float s : {-1.0f, 1.0f})
                for (float x : {0.56f, 0.8f}) r.Fill(Segment({s * x, -0.3f}, {s * x, 0.3f}, 0.06f), kWhite);
            break;
    }
    return r.Finish("Icon");
}

}  // namespace

Platform::TexturePtr IconTexture(Icon icon) {
    static std::array<Platform::TexturePtr, kIconCount> made;
    // Callers asking for the same icon get this one texture, so a change to its pixels would show
    // wherever it is used. The array ends at Vibrate: an icon added behind it needs kIconCount
    // moved too, or the index runs past the end.
    Platform::TexturePtr& slot = made[static_cast<size_t>(icon)];
    if (!slot) slot = Draw(icon);
    return slot;
}

}  // namespace Doll
