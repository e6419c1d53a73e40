/*
 * Keeps a list of tweens for a screen's parts and replays them from the start on request. Add
 * records the target's current position and scale as its rest pose, so the target must be laid out
 * before it is added. PlayAnimation returns every target to that pose and then starts the tweens.
 */
#include "ui/framework/AnimationUI.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Doll {

using Platform::Tween;

void AnimationUI::Add(Platform::Transform& target, TweenAnimation::Kind kind, float delay, float duration,
                      glm::vec3 offset) {
    TweenAnimation a;
    // Kept as a plain pointer, so the target has to live as long as this component may play.
    a.target = &target;
    a.kind = kind;
    a.delay = delay;
    a.duration = duration;
    a.offset = offset;
    a.restPosition = target.localPosition();
    a.restScale = target.localScale();
    _tweenAnimation.push_back(a);
}

void AnimationUI::PlayAnimation() {
    // Every target is rewound before any tween starts: one target may carry several animations.
    for (const TweenAnimation& a : _tweenAnimation) {
        // A pulse from the last showing would otherwise go on writing the scale after the reset
        // below.
        Tween::Kill(*a.target);
        a.target->SetLocalPosition(a.restPosition);
        a.target->SetLocalScale(a.restScale);
    }
    for (const TweenAnimation& a : _tweenAnimation) {
        Platform::Transform& t = *a.target;
        switch (a.kind) {
            case TweenAnimation::Kind::Pop:
                // Zeroed now and not when the delay ends, so the target stays unseen while it
                // waits.
                t.SetLocalScale(glm::vec3(0.0f));
                Tween::Scale(t, a.restScale, a.duration).SetDelay(a.delay).SetEase(Platform::Ease::OutBack).SetUpdate(true);
                break;
            case TweenAnimation::Kind::SlideIn:
                t.SetLocalPosition(a.restPosition + a.offset);
                Tween::LocalMove(t, a.restPosition, a.duration)
                    .SetDelay(a.delay)
                    .SetEase(Platform::Ease::OutCubic)
                    .SetUpdate(true);
                break;
            case TweenAnimation::Kind::Pulse:
                // The pulse loops until the next PlayAnimation or another Kill stops it, swinging
                // between the rest scale and its multiple.
                Tween::Scale(t, a.restScale * a.pulseScale, a.duration)
                    .SetDelay(a.delay)
                    .SetEase(Platform::Ease::InOutSine)
                    .SetLoops(-1, Platform::LoopType::Yoyo)
                    .SetUpdate(true);
                break;
        }
    }
}

}  // namespace Doll
