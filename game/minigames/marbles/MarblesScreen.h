#pragma once
#include "game/minigames/station/InstalledScreen.h"

namespace Doll {

// What the marbles game shows on its screen: the five marbles, the sunk count against the target ("{0}/{1}"),
// the start overlay and the win banner.
class MarblesScreen : public InstalledScreen<MarblesScreen> {
public:
    virtual ~MarblesScreen() = default;

    // Up with the start overlay, every marble still to throw, 0 of `target`.
    virtual void SetInfo(int target) = 0;
    // The throws have begun: the overlay goes.
    virtual void Started() = 0;
    // The `index`th marble was thrown (missed, until it goes in).
    virtual void BallThrew(int index) = 0;
    virtual void BallInHole(int index) = 0;
    virtual void OnWin() = 0;
    virtual void HideScreen() = 0;
};

}  // namespace Doll
