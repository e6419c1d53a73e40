#pragma once
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Rigidbody;
}

namespace Doll {

// The lucky roll's die: a rigid body thrown across its tray with a push and a spin. It is read once it has
// come to rest, from its orientation, or when the time limit is up whatever it is doing (leaning on a wall,
// rocking, never sleeping), so that every throw ends.
class DiceScript : public Platform::Component {
public:
    // At rest: slower than these, for this long.
    static constexpr float kSettleSpeed = 0.05f;  // units per second
    static constexpr float kSettleSpin = 0.2f;    // radians per second
    static constexpr float kSettleSeconds = 0.3f;
    // No reading this soon after the throw: the push is applied at the coming physics step, so until then the
    // body is still as it lay after the last throw.
    static constexpr float kLeaveSeconds = 0.25f;
    static constexpr float kTimeLimit = 5.0f;

    // The throw's numbers as velocities: a push of 150 to 299 is 1.5 to 3 units per second across the tray,
    // a spin of up to 499 about an axis 30 radians per second, so that the die tumbles a few times and rests
    // within a second or two.
    static constexpr float kPushPerForce = 0.01f;
    static constexpr float kSpinPerTorque = 0.06f;

    // One throw: a push along the die's right axis (to the left: against it) and a spin.
    struct Throw {
        glm::quat start{1, 0, 0, 0};  // how the die lies in the hand, within its tray
        bool isLeft = false;
        float force = 0.0f;
        glm::vec3 torque{0.0f};
    };
    // Push 150 to 299, spin 0 to 499 either way about each axis, the die turned any way in the hand, from the
    // engine's random source. (Always taken up the same way, a die that tumbles only once or twice before it
    // lands shows that face far more often than the others.)
    static Throw RandomThrow(bool isLeft);

    Platform::ObjRef<Platform::Rigidbody> rb;
    // Told the number on top once the throw has ended.
    std::function<void(int)> onRolled;

    // Back to (0, 1, 0) above its tray and thrown.
    void Roll(const Throw& t);
    bool rolling() const { return rolling_; }
    // Seconds since the last throw.
    float sinceThrow() const { return sinceThrow_; }

    void Awake() override;
    void FixedUpdate() override;

private:
    bool rolling_ = false;
    float sinceThrow_ = 0.0f;
    float stillFor_ = 0.0f;
};

}  // namespace Doll
