#pragma once
#include <cstdint>

namespace Doll {

// The steps a daily challenge counts. Stored and designed values depend on these numbers.
enum class ChallengeItemType : uint8_t {
    None = 0,
    CompleteLevel = 1,
    FinishTop3 = 2,
    PushOneLevel = 3,
    Push = 4,
    GotoLevel = 5,
    CompleteDalgona = 6,
    CompleteTugofWar = 7,
    CompleteMarble = 8
};

}  // namespace Doll
