#pragma once
#include <random>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/UiGraphic.h"

namespace Doll {

// A burst of paper pieces that fall and flutter over the screen: the win celebration. Real time, over the
// whole canvas; nothing is drawn once the last piece has fallen out.
class Confetti : public Platform::UiGraphic {
public:
    Confetti() { raycastTarget = false; }

    int pieces = 90;
    float lifetime = 2.6f;

    void Play();
    bool playing() const { return !pieces_.empty(); }

    void Update() override;
    void Advance(float dt);
    void Draw(Platform::UiPainter& painter, const Platform::UiRect& rect) override;

private:
    struct Piece {
        glm::vec2 position, velocity;
        float angle, spin, flutter;
        Platform::Color color;
    };
    std::vector<Piece> pieces_;
    float age_ = 0.0f;
    std::minstd_rand rng_{7u};
};

}  // namespace Doll
