#pragma once
#include "platform/scene/Component.h"

namespace Doll {

// The player's footsteps: a step sound at the pace of his run while he runs on his feet.
class Footsteps : public Platform::Component {
public:
    static constexpr float kStepSeconds = 0.28f;  // between steps at a full run
    static constexpr float kMovingSpeed = 1.0f;   // units a second along the ground that count as running
    static constexpr float kStepVolume = 0.35f;

    void Update() override;

private:
    float untilStep_ = 0.0f;
};

}  // namespace Doll
