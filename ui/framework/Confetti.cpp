/*
 * Throws coloured pieces across the screen and lets them fall. Play fills the list and resets the
 * age, Update passes the unscaled frame time to Advance, which moves the pieces and empties the
 * list at the end of their life, and Draw paints what the list holds. An empty list means idle,
 * and Advance and Draw then return at once.
 */
#include "ui/framework/Confetti.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/loop/Time.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiRect.h"
#include "ui/framework/UiTheme.h"

namespace Doll {

void Confetti::Play() {
    static constexpr std::array<Platform::Color, 6> kColours{UiTheme::Pink, UiTheme::Gold, UiTheme::Blue,
                                                             UiTheme::Green, UiTheme::Purple, UiTheme::Orange};
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    pieces_.clear();
    age_ = 0.0f;
    // Colour and side both follow the index, so the left burst (even) gets pink, blue and purple,
    // the right one gold, green and orange.
    for (int i = 0; i < pieces; ++i) {
        // Two bursts from the upper corners, thrown inwards and up.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        pieces_.push_back({{side * 520.0f, 500.0f + 300.0f * unit(rng_)},
                           {-side * (250.0f + 650.0f * unit(rng_)), 300.0f + 900.0f * unit(rng_)},
                           6.28f * unit(rng_), (unit(rng_) - 0.5f) * 14.0f, 6.28f * unit(rng_),
                           kColours[static_cast<size_t>(i) % kColours.size()]});
    }
}

void Confetti::Update() { Advance(Platform::Time::unscaledDeltaTime()); }

void Confetti::Advance(float dt) {
    if (pieces_.empty()) return;
    age_ += dt;
    if (age_ >= lifetime) {
        pieces_.clear();
        return;
    }
    for (Piece& p : pieces_) {
        p.velocity.y -= 1500.0f * dt;
        p.velocity *= 1.0f - 1.6f * dt;  // air drag: they drift down instead of dropping
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
        p.flutter += 9.0f * dt;
    }
}

void Confetti::Draw(Platform::UiPainter& painter, const Platform::UiRect& rect) {
    if (pieces_.empty()) return;
    const Platform::UiPose base = rect.pose();
    const float panelAlpha = painter.alpha();
    // Fades over the last 0.6 seconds: at age 2.3 of 2.6 the factor is 0.5.
    const float alpha = panelAlpha * std::clamp((lifetime - age_) / 0.6f, 0.0f, 1.0f);
    for (const Piece& p : pieces_) {
        // Turning over as it flutters: the piece narrows and widens.
        const float width = 26.0f * std::abs(std::cos(p.flutter));
        painter.SetElement(base.Child(p.position, p.angle, {1.0f, 1.0f}), alpha);
        painter.Rect({0, 0}, {width + 4.0f, 40.0f}, 3.0f, p.color);
    }
    // The painter was left at the last piece's pose and alpha, so the element's own are put back.
    painter.SetElement(base, panelAlpha);
}

}  // namespace Doll
