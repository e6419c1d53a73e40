#pragma once
#include <glm/vec3.hpp>

#include "game/flow/ViewEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class CakeController;

// How a cut feels: each broken fragment cracks (a short dry snap, deeper when the shape breaks) and shakes
// the cookie for a moment.
class CookieFeel : public Platform::Component {
public:
    static constexpr float kShakeSeconds = 0.12f;
    static constexpr float kShake = 0.012f;      // units, for a crumb
    static constexpr float kShapeShake = 0.05f;  // ... and when the shape breaks

    Platform::ObjRef<CakeController> game;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnCrack(const CookieCrackEvent& e);
    void Settle();

    Platform::ObjRef<Platform::GameObject> shaken_;
    glm::vec3 rest_{0.0f};
    float left_ = 0.0f;
    float strength_ = 0.0f;
};

}  // namespace Doll
