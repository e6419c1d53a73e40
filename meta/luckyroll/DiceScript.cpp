#include "meta/luckyroll/DiceScript.h"

#include <random>

#include <glm/geometric.hpp>

#include "meta/luckyroll/DiceFaces.h"
#include "platform/loop/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/util/Random.h"

namespace Doll {

DiceScript::Throw DiceScript::RandomThrow(bool isLeft) {
    using Platform::Random;
    Throw t;
    t.isLeft = isLeft;
    const auto spin = [] { return static_cast<float>(Random::Range(0, 500) * (Random::Range(0, 2) ? 1 : -1)); };
    t.torque = {spin(), spin(), spin()};
    t.force = static_cast<float>(Random::Range(150, 300));
    // Uniform over the turns: a normalised 4D Gaussian.
    std::normal_distribution<float> gauss;
    glm::quat q(gauss(Random::Engine()), gauss(Random::Engine()), gauss(Random::Engine()), gauss(Random::Engine()));
    t.start = glm::length(q) > 1e-4f ? glm::normalize(q) : glm::quat(1, 0, 0, 0);
    return t;
}

void DiceScript::Awake() {
    if (!rb) rb = GetComponent<Platform::Rigidbody>();
}

void DiceScript::Roll(const Throw& t) {
    Platform::Rigidbody* body = rb.Get();
    if (!body) return;
    // Teleported through the body, which keeps the spin given below (a moved transform would drop it).
    const Platform::Transform* tray = transform().parent();
    body->SetPosition(tray ? tray->TransformPoint({0, 1, 0}) : glm::vec3(0, 1, 0));
    body->SetRotation((tray ? tray->rotation() : glm::quat(1, 0, 0, 0)) * t.start);
    body->WakeUp();
    // The push and the spin as the velocities they give at once (a velocity-change throw).
    const glm::vec3 right = transform().right();
    body->SetVelocity((t.isLeft ? right : -right) * (t.force * kPushPerForce));
    body->SetAngularVelocity(t.torque * kSpinPerTorque);
    rolling_ = true;
    sinceThrow_ = 0.0f;
    stillFor_ = 0.0f;
}

void DiceScript::FixedUpdate() {
    Platform::Rigidbody* body = rb.Get();
    if (!rolling_ || !body) return;
    const float dt = Platform::Time::fixedDeltaTime();
    sinceThrow_ += dt;
    if (sinceThrow_ < kLeaveSeconds) return;
    // The body's own velocity of this step, not a copy from an earlier frame.
    const bool still = body->IsSleeping() || (glm::length(body->velocity()) < kSettleSpeed &&
                                              glm::length(body->angularVelocity()) < kSettleSpin);
    stillFor_ = still ? stillFor_ + dt : 0.0f;
    if (stillFor_ < kSettleSeconds && sinceThrow_ < kTimeLimit) return;
    rolling_ = false;
    if (onRolled) onRolled(TopFace(body->rotation()));
}

}  // namespace Doll
