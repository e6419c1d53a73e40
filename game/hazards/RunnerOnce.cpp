/*
 * Keeps one entry per runner with the life it was last met in, and compares life numbers to spot a
 * repeat.
 */
#include "game/hazards/RunnerOnce.h"

#include <algorithm>

#include "game/runners/Character.h"

namespace Doll {

bool RunnerOnce::First(Character& runner) {
    const Platform::ObjRef<Character> ref(&runner);
    auto it = std::find_if(met_.begin(), met_.end(), [&](const auto& entry) { return entry.first == ref; });
    if (it == met_.end()) {
        // Pooled runners come and go: forget those that have.
        std::erase_if(met_, [](const auto& entry) { return !entry.first; });
        met_.emplace_back(ref, runner.life());
        return true;
    }
    if (it->second == runner.life()) return false;
    // A known runner in a new life: overwriting the number makes its next contact in this life
    // return false.
    it->second = runner.life();
    return true;
}

}  // namespace Doll
