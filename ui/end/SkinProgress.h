#pragma once
#include <string>

namespace Doll {

// Progress as the end screen prints it: a whole percent, halves rounded to the even neighbour ("12%" for 0.125).
std::string ProgressPercent(float progress);

}  // namespace Doll
