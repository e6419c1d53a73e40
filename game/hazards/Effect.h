#pragma once
#include <glm/vec3.hpp>

#include "model/data/CourseKinds.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"
#include "platform/tween/Tween.h"

namespace Platform {
class ParticleSystem;
}

namespace Doll {

// A pooled particle effect, of the course or of a runner, that plays each time it is taken and returns itself
// to the pool of its kind.
class Effect : public Platform::Component {
public:
    EffectType _effectType = EffectType::Smoke;  // the pool it goes back to

    // An effect of `type` from the game's pool at a world position, back in the pool after `lifetime`
    // seconds; nullptr (logged) when none can be taken.
    static Effect* Play(EffectType type, const glm::vec3& position, float lifetime);

    // Back to the pool `time` seconds of game time from now (param1 is not used). A later call replaces the
    // earlier timer.
    void SetInfo(float time, int param1);
    // Back to the pool now, its timer stopped.
    void DestroyImmediately();

    void Awake() override;
    void OnEnable() override;
    // Given back by anyone (the level clearing its effects): the old timer must not return it again once it
    // is taken for something else.
    void OnDisable() override;

private:
    void ReturnToPool();

    Platform::ObjRef<Platform::ParticleSystem> particles_;
    // A timer rather than a routine: an effect parented to a runner that leaves the course goes inactive
    // with it, and must still find its way back.
    Platform::TweenRef timer_;
};

}  // namespace Doll
