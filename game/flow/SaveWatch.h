#pragma once
#include "platform/scene/Component.h"

namespace Doll {

// Looks after the saved game for the player while the game scene runs. The first time progress cannot be saved
// (at the start, from a data folder that cannot be written, or at any save), it raises SaveFaultEvent so that the
// screens say so and why, once a session. While a save waits on another program's lock or on a full disk, it
// tries again every few seconds of real time, so progress reaches the disk without waiting for the game's next
// save; each try waits at most a few milliseconds, never a frame.
class SaveWatch : public Platform::Component {
public:
    static constexpr float kRetrySeconds = 3.0f;

    void Update() override;

private:
    float sinceTry_ = 0.0f;
};

}  // namespace Doll
