#pragma once
#include <string>
#include <string_view>

namespace Doll {

// The longest display name, in characters (code points): it fits the name tags and the leaderboard rows.
inline constexpr int kMaxPlayerNameLength = 16;

// A typed name as the game keeps it: without the angle brackets that would open rich-text mark-up in the
// labels showing it, without control characters, cut to kMaxPlayerNameLength characters and trimmed of
// spaces at both ends. Empty when nothing is left, which the rename screen refuses.
std::string CleanPlayerName(std::string_view typed);

}  // namespace Doll
