#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace Platform {
class Transform;
}

namespace Doll {

// One decorative tween of a panel's child: it grows from nothing, slides in from an offset, or keeps
// pulsing. Played in real time, so a panel over a paused game still moves.
struct TweenAnimation {
    enum class Kind { Pop, SlideIn, Pulse };
    Platform::Transform* target = nullptr;
    Kind kind = Kind::Pop;
    float delay = 0.0f;
    float duration = 0.35f;
    glm::vec3 offset{0.0f};  // SlideIn: where it starts from its resting place
    float pulseScale = 1.08f;
    // The resting pose, taken when the animation is added.
    glm::vec3 restPosition{0.0f};
    glm::vec3 restScale{1.0f};
};

// Replays the decorative tweens of a panel each time it is set up.
class AnimationUI : public Platform::Component {
public:
    std::vector<TweenAnimation> _tweenAnimation;

    void Add(Platform::Transform& target, TweenAnimation::Kind kind, float delay, float duration = 0.35f,
             glm::vec3 offset = glm::vec3(0.0f));
    // Every animation, in order: rewound to its start and played again.
    void PlayAnimation();
};

}  // namespace Doll
