#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/scene/ObjRef.h"

namespace Doll {

class Character;

// The runners a course piece has dealt with, each in the life it met the piece in. A runner meets a piece
// with each of its colliders, but counts once per life: a respawned or revived runner is met afresh.
class RunnerOnce {
public:
    // True the first time the runner, in its current life, is met.
    bool First(Character& runner);

private:
    std::vector<std::pair<Platform::ObjRef<Character>, uint32_t>> met_;
};

}  // namespace Doll
