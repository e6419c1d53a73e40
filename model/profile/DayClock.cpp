/*
 * Turns clock readings into day decisions, working on plain seconds and keeping no state. Midnight
 * is the base of the day rules: the next midnight, the new-day tests and the time to store are
 * built on it. Callers read a stored time with FromText, pass it through the rules, and write the
 * result back with ToText.
 */
#include "model/profile/DayClock.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace Doll::DayClock {
namespace {

using namespace std::chrono;

constexpr local_days kBase{year{2015} / January / 1};

// Reads exactly `width` digits at `at`.
std::optional<int> Digits(std::string_view text, size_t at, size_t width) {
    if (at + width > text.size()) return std::nullopt;
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + width, value);
    if (error != std::errc() || end != first + width) return std::nullopt;
    return value;
}

}  // namespace

// For -1 the division gives day -1 and so -86400; plain integer division would give 0, a midnight
// after the time itself.
std::int64_t Midnight(std::int64_t now) {
    // Floor division: a time before the base still falls in its own day.
    const std::int64_t day = now >= 0 ? now / kDay : -((-now + kDay - 1) / kDay);
    return day * kDay;
}

std::int64_t NextMidnight(std::int64_t now) { return Midnight(now) + kDay; }

// A clock three days ahead yields 86400, and one set back yields 0.
std::int64_t Elapsed(std::int64_t since, std::int64_t now) {
    if (since <= 0) return 0;
    return std::clamp<std::int64_t>(now - since, 0, kDay);
}

bool IsNewDay(std::optional<std::int64_t> storedNext, std::int64_t now) { return !storedNext || now >= *storedNext; }

// The second test stops a repeat: if the last visit was at 09:00 today, a stored time already
// reached still gives no new day.
bool IsNewDay(std::optional<std::int64_t> storedNext, std::int64_t lastSeen, std::int64_t now) {
    return IsNewDay(storedNext, now) && (lastSeen <= 0 || Midnight(now) != Midnight(lastSeen));
}

// The extra day of tolerance keeps a time one day past the coming midnight, so a small step back
// of the clock changes nothing.
std::optional<std::int64_t> Rebased(std::optional<std::int64_t> storedNext, std::int64_t now) {
    if (storedNext && *storedNext > NextMidnight(now) + kDay) return NextMidnight(now);
    return storedNext;
}

bool IsLaterDay(std::int64_t lastSeen, std::int64_t now) { return lastSeen > 0 && IsNewDay(NextMidnight(lastSeen), now); }

std::int64_t NextDayToStore(std::optional<std::int64_t> storedNext, std::int64_t now) {
    const std::int64_t next = NextMidnight(now);
    return storedNext ? std::max(*storedNext, next) : next;
}

std::int64_t SeenAt(std::int64_t lastSeen, std::int64_t now) { return std::max(lastSeen, now); }

// Pure calendar arithmetic with no time-zone conversion, so a day is 86400 seconds here too, as
// kDay assumes, even when daylight saving changes.
std::string ToText(std::int64_t time) {
    const local_seconds at = local_seconds(kBase) + seconds(time);
    const local_days day = floor<days>(at);
    const year_month_day date(day);
    const hh_mm_ss clock(at - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<std::int64_t> FromText(std::string_view text) {
    // "yyyy-mm-ddThh:mm:ss", nothing before or after.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // Digits alone would let 30 February through; the calendar check turns it down.
    if (!date.ok()) return std::nullopt;
    const std::int64_t time = duration_cast<seconds>(local_days(date) - kBase).count() + *h * 3600 + *mi * 60 + *s;
    if (time < 0) return std::nullopt;
    return time;
}

}  // namespace Doll::DayClock
