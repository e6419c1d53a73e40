/*
 * Keeps launched sprites and their requests in two lists joined by request id. Fly fills both,
 * Advance ages the requests and drops finished ones with their sprites, and Draw works out
 * positions from the request's age. Sprites hold no clock of their own, so a sprite is drawn only
 * while its request exists.
 */
#include "platform/ui/UiFlyTo.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/Time.h"
#include "platform/ui/UiPainter.h"

namespace Platform {

bool UiFlyTo::Fly(const glm::vec2& from, const glm::vec2& to, int count, std::function<void()> onArrive) {
    if (count < 1) return false;
    const int id = ++nextRequest_;
    // The request is stored even if the sprite limit leaves no room, so its callback still runs.
    // The limit spans all requests: with 250 of 256 in use, asking for 20 launches 6.
    requests_.push_back({id, 0.0f, std::move(onArrive)});
    sprites_.reserve(static_cast<size_t>(maxSprites));
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count && static_cast<int>(sprites_.size()) < maxSprites; ++i) {
        // Reach runs from 35% to 100% of spread, 56 to 160 units by default, which keeps the burst
        // off the starting point.
        const float angle = unit(rng_) * 6.2831853f, reach = spread * (0.35f + 0.65f * unit(rng_));
        // Launches spread over the first quarter; every flight ends by `duration`.
        const float delay = duration * 0.25f * unit(rng_);
        sprites_.push_back({id, from, from + glm::vec2(std::cos(angle), std::sin(angle)) * reach, to, delay,
                            duration - delay, (unit(rng_) - 0.5f) * 6.0f});
    }
    return true;
}

glm::vec2 UiFlyTo::PositionOf(const Sprite& s, float elapsed) const {
    const float t = std::clamp((elapsed - s.delay) / s.flight, 0.0f, 1.0f);
    // Out to the burst point, then accelerating in: a quadratic curve with the burst as its control point.
    const float k = t * t;
    // The weights sum to 1. At t = 0.5, k is 0.25 and they are 0.5625, 0.375 and 0.0625, so the
    // sprite is still near the start.
    const float a = 1.0f - k;
    return s.from * (a * a) + s.burst * (2.0f * a * k) + s.to * (k * k);
}

void UiFlyTo::Advance(float dt) {
    for (Request& r : requests_) r.elapsed += dt;
    std::vector<std::function<void()>> arrived;
    std::erase_if(requests_, [&](Request& r) {
        if (r.elapsed < duration) return false;
        std::erase_if(sprites_, [&](const Sprite& s) { return s.request == r.id; });
        if (r.onArrive) arrived.push_back(std::move(r.onArrive));
        return true;
    });
    // Callbacks run after the bookkeeping, so one may start a new flight.
    for (auto& callback : arrived) callback();
}

void UiFlyTo::Update() { Advance(Time::unscaledDeltaTime()); }

void UiFlyTo::Draw(UiPainter& painter, const UiRect&) {
    for (const Sprite& s : sprites_) {
        const auto r = std::find_if(requests_.begin(), requests_.end(), [&](const Request& q) { return q.id == s.request; });
        if (r == requests_.end() || r->elapsed < s.delay) continue;
        const float t = std::clamp((r->elapsed - s.delay) / s.flight, 0.0f, 1.0f);
        // Size grows from 0.4 to about full in the first 15% of the flight, then eases down to 0.7
        // at landing.
        const float size = spriteSize * (t < 0.15f ? 0.4f + 4.0f * t : 1.0f - 0.3f * t);
        painter.ImageAt(sprite.get(), PositionOf(s, r->elapsed), size, color, s.spin * t);
    }
}

}  // namespace Platform
