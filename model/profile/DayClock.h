#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Doll {

// The one clock rule of every day-based feature (daily reward, daily challenge, lucky spin, lucky roll), on the
// game's time base: whole seconds since 1 January 2015 00:00 local time. The device clock can be set back and
// forth by the player, so:
// - elapsed time is never negative;
// - a stored next-day time (and the time last seen) never moves backwards;
// - a clock set back counts as the same day;
// - a clock set forward grants at most one new day (and at most one day of elapsed time).
namespace DayClock {

inline constexpr std::int64_t kDay = 86400;

// 00:00 of the day `now` falls in, and of the day after.
std::int64_t Midnight(std::int64_t now);
std::int64_t NextMidnight(std::int64_t now);

// Seconds from `since` to `now`, within [0, kDay]; 0 when `since` was never stored (0 or less).
std::int64_t Elapsed(std::int64_t since, std::int64_t now);

// A new day has begun once `now` reaches the stored next-day time. Nothing stored (nullopt) is a new day.
bool IsNewDay(std::optional<std::int64_t> storedNext, std::int64_t now);
// The daily reward's new day: `now` reached the stored next-day time, on another day than the latest time ever
// seen (a day the clock already showed at a visit never counts twice).
bool IsNewDay(std::optional<std::int64_t> storedNext, std::int64_t lastSeen, std::int64_t now);
// A stored next-day time more than a day past the coming midnight is only left by a clock set back after a visit
// on a later day: it becomes the coming midnight, so the player waits for the next day, not for the clock to
// catch up with the day granted. Other times are kept.
std::optional<std::int64_t> Rebased(std::optional<std::int64_t> storedNext, std::int64_t now);
// True when `now` lies on a later day than `lastSeen` (a time stored by SeenAt); false when nothing was stored.
bool IsLaterDay(std::int64_t lastSeen, std::int64_t now);

// The next-day time to store after a visit at `now`: the coming midnight, never earlier than the one stored.
std::int64_t NextDayToStore(std::optional<std::int64_t> storedNext, std::int64_t now);
// The "last seen" time to store after a visit at `now`: never earlier than the one stored.
std::int64_t SeenAt(std::int64_t lastSeen, std::int64_t now);

// A time as the text the store keeps ("2026-12-26T00:00:00", local ISO 8601), and back; text that is not such a time
// (or a time before the base) reads as nullopt.
std::string ToText(std::int64_t time);
std::optional<std::int64_t> FromText(std::string_view text);

}  // namespace DayClock
}  // namespace Doll
