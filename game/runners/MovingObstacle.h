#pragma once

namespace Doll {

// An obstacle that may be on the move (a saw blade on its rail). A SuperSmart NPC waits for a moving one to
// pass instead of only stepping aside; obstacle components implement this to be told apart.
class MovingObstacle {
public:
    virtual ~MovingObstacle() = default;
    virtual bool IsMoving() const = 0;
};

}  // namespace Doll
