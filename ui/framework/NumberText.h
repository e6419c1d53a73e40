#pragma once
#include <string>

namespace Doll {

// A whole number with thousands separators, as the gold counter shows it: 1200 -> "1,200". The desktop has
// no phone culture to follow, so the English grouping is used everywhere.
std::string Thousands(long long value);

}  // namespace Doll
