#pragma once

namespace Doll {

class PlayerProfile;

// The saved state the screenshot loop stages for the daily panels and the star board, as a player a few days in
// would have it.
namespace DailyStage {

// Level 8, days 1 and 2 of the week claimed and day 3 waiting.
void Calendar(PlayerProfile& profile);
// Today's three challenges: one complete, one under way, one claimed.
void Challenges(PlayerProfile& profile);
// Rank 57 with 40 stars: a second place climbs past two rivals.
void Standing(PlayerProfile& profile);

}  // namespace DailyStage
}  // namespace Doll
