#include "ui/end/SkinProgress.h"

#include <cmath>

namespace Doll {

std::string ProgressPercent(float progress) {
    // lrint rounds halves to the even neighbour in the default rounding mode.
    return std::to_string(std::lrint(progress * 100.0f)) + "%";
}

}  // namespace Doll
