#pragma once

namespace Platform {
class ScriptedInput;
}

namespace Doll {

class MarblesController;
class ScreenTapper;

// Plays the marbles game as a finger does: presses the swipe overlay, then swipes each marble up the screen.
// The swipe's length comes from the throw (the length whose flight lands the marble a little short of the
// hole, to roll in); after a miss it is made longer or shorter by where the last marble came to rest.
class MarbleThrower {
public:
    static constexpr float kSwipeSeconds = 0.2f;
    static constexpr float kShort = 0.6f;  // land this far before the hole
    static constexpr float kMin = 0.05f;
    static constexpr float kMax = 0.8f;

    explicit MarbleThrower(Platform::ScriptedInput* input) : input_(input) {}

    // Each frame of a run: true while the player is at the marbles (the finger is the thrower's then).
    bool Play(MarblesController* game, ScreenTapper& overlay);

    // The swipe length (viewport units) that throws a marble of `speed` `distance` units along the lane.
    static float SwipeFor(float distance, float speed);

private:
    Platform::ScriptedInput* input_;
    int thrown_ = 0;       // marbles this thrower has swiped
    int counted_ = 0;      // of them, judged
    float scale_ = 1.0f;   // the correction of the computed length
    float nextAt_ = 0.0f;  // no swipe before this real time (the last one is still being played)
};

}  // namespace Doll
