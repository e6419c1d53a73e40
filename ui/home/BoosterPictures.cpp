/*
 * Draws the round badge of each booster from simple shapes and keeps the texture for later
 * requests. BoosterPicture turns away values that are no booster, then calls Draw for a slot that
 * is still empty. Draw lays a coloured disc first and the sign over it, so the order of the fills
 * matters. Snowflake and Fist join several primitives into the one shape their sign needs.
 */
#include "ui/home/BoosterPictures.h"

#include <array>
#include <cmath>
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
constexpr size_t kKinds = static_cast<size_t>(BoosterType::NumberOfType);

Shape Snowflake() {
    Shape flake = Circle({0, 0}, 0.16f);
    for (int i = 0; i < 6; ++i) {
        // The six arms are 60 degrees apart; i = 1 points along (0.5, 0.87).
        const float a = static_cast<float>(i) * kPi / 3.0f;
        const vec2 dir{std::cos(a), std::sin(a)};
        flake = Union(flake, Segment({0, 0}, dir * 0.72f, 0.08f));
        // A pair of twigs on each arm.
        const vec2 at = dir * 0.46f;
        // The twigs turn 0.7 radians, about 40 degrees, to either side of the arm. They start 0.46
        // out and reach about 0.64 along it, short of the arm's end at 0.72.
        for (float turn : {-0.7f, 0.7f}) {
            const vec2 twig{std::cos(a + turn), std::sin(a + turn)};
            flake = Union(flake, Segment(at, at + twig * 0.24f, 0.06f));
        }
    }
    return flake;
}

Shape Fist() {
    // The parts are joined into one shape so that Outlined draws a single rim around the whole
    // fist and not one around every knuckle.
    Shape fist = Box({0.08f, 0.02f}, {0.42f, 0.36f}, 0.16f);
    for (float y : {0.26f, 0.04f, -0.18f}) fist = Union(fist, Circle({0.46f, y}, 0.14f));  // the knuckles
    fist = Union(fist, Box({-0.52f, -0.06f}, {0.2f, 0.22f}, 0.06f));                       // the cuff
    return fist;
}

Platform::TexturePtr Draw(BoosterType type) {
    IconRaster r;
    switch (type) {
        case BoosterType::SpeedRun:
            r.Fill(Circle({0, 0}, 0.94f), T::Blue);
            r.Outlined(Polygon({{0.16f, 0.8f}, {-0.46f, -0.06f}, {-0.02f, -0.06f}, {-0.18f, -0.8f}, {0.48f, 0.1f},
                                {0.04f, 0.1f}}),
                       T::Gold, T::GoldDark, 0.05f);
            break;
        case BoosterType::Push:
            r.Fill(Circle({0, 0}, 0.94f), T::Purple);
            r.Fill(Ring({0, 0}, 0.66f, 0.08f), kWhite);
            r.Fill(Ring({0, 0}, 0.4f, 0.08f), kWhite);
            r.Fill(Circle({0, 0}, 0.16f), kWhite);
            break;
        case BoosterType::FreezeEnemy:
            r.Fill(Circle({0, 0}, 0.94f), Platform::Colors::Hex(0x5CC8F0));
            r.Fill(Snowflake(), kWhite);
            break;
        case BoosterType::FreeGold:
            r.Fill(Circle({0, 0}, 0.94f), T::GoldDark);
            // The smaller gold disc leaves 0.14 of the dark one visible as the coin's edge.
            r.Fill(Circle({0, 0}, 0.8f), T::Gold);
            r.Fill(Ring({0, 0}, 0.56f, 0.07f), T::GoldDark);
            r.Fill(Star({0, -0.02f}, 0.36f, 0.16f, 5), kWhite);
            break;
        case BoosterType::PushHarder:
            r.Fill(Circle({0, 0}, 0.94f), T::Red);
            r.Outlined(Fist(), kWhite, T::Ink, 0.05f);
            break;
        // Listed by name instead of under a default, so a compiler that checks switches can point
        // out a booster without a picture.
        case BoosterType::NumberOfType:
        case BoosterType::None: break;
    }
    return r.Finish("Booster");
}

}  // namespace

Platform::TexturePtr BoosterPicture(BoosterType type) {
    static std::array<Platform::TexturePtr, kKinds> made;
    const auto index = static_cast<size_t>(type);
    // The cast is unsigned, so a negative value becomes a huge one and this single test catches
    // both ends. NumberOfType equals kKinds and is refused as well.
    if (index >= kKinds) return nullptr;
    Platform::TexturePtr& slot = made[index];
    if (!slot) slot = Draw(type);
    return slot;
}

}  // namespace Doll
