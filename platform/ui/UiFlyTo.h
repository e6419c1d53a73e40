#pragma once
#include <functional>
#include <random>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Texture.h"
#include "platform/ui/UiGraphic.h"

namespace Platform {

// Sends sprites from one canvas point to another (coins to the gold counter): they burst out around the
// start, then fly in, all landing within `duration` real seconds. Each request's callback runs once, when
// its last sprite lands, whatever other requests are in flight.
class UiFlyTo : public UiGraphic {
public:
    UiFlyTo() { raycastTarget = false; }

    TexturePtr sprite;  // none: a plain disc of the colour
    float spriteSize = 84.0f;
    float duration = 0.9f;
    float spread = 160.0f;
    int maxSprites = 256;

    // Returns false (and runs nothing) when count < 1.
    bool Fly(const glm::vec2& from, const glm::vec2& to, int count, std::function<void()> onArrive = {});
    int activeRequests() const { return static_cast<int>(requests_.size()); }
    int activeSprites() const { return static_cast<int>(sprites_.size()); }

    // Real time: the effect plays on while the game is paused.
    void Update() override;
    void Advance(float dt);
    void Draw(UiPainter& painter, const UiRect& rect) override;

private:
    struct Sprite {
        int request;
        glm::vec2 from, burst, to;
        float delay, flight, spin;
    };
    struct Request {
        int id;
        float elapsed;
        std::function<void()> onArrive;
    };
    glm::vec2 PositionOf(const Sprite& s, float elapsed) const;

    std::vector<Sprite> sprites_;
    std::vector<Request> requests_;
    std::minstd_rand rng_{20240601u};
    int nextRequest_ = 0;
};

}  // namespace Platform
