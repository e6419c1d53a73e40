#pragma once
#include "platform/scene/Component.h"

namespace Doll {

// Base of the mini-games: the four operations through which the game controller drives them.
class MiniGameController : public Platform::Component {
public:
    virtual void Play();
    virtual void Revive() {}
    virtual void Complete(bool iswin);
    virtual void DestroyAll() {}

    // Won: a later revive leaves it alone. A lost game is not completed, so a revive reaches its Revive.
    bool isCompleted() const { return completed_; }
    // Between Play and Complete: the player is in the game, not in the race.
    bool inPlay() const { return inPlay_; }
    // A revive after losing it takes the player back to the race.
    void LeavePlay() { inPlay_ = false; }

protected:
    // The runners' name tags come back, unless the roster keeps them hidden.
    static void ShowNames();

private:
    bool completed_ = false;
    bool inPlay_ = false;
};

}  // namespace Doll
