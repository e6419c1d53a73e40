/*
 * Counts local time from the 2015 base and does calendar arithmetic on it. The device's instant is
 * first shifted into local time by ToLocal; the getters for the current time then add one shared
 * offset, which Setup derives from the server's time and which is 0 until then. Conversions and
 * weekday helpers work on the time they are given and do not apply that offset.
 */
#include "core/utils/TimeUtils.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Tamsort::Core::Runtime {

using namespace std::chrono;

namespace {

// c_encoding counts from Sunday = 0, the same numbering as DayOfWeek, so the two can be
// subtracted.
int WeekdayOf(DateTime t) { return static_cast<int>(weekday(floor<days>(t)).c_encoding()); }

DateTime Now() { return TimeUtils::ToLocal(Platform::Clock::Now()); }

int64_t SecondsSinceBase(DateTime t) { return duration_cast<seconds>(t - TimeUtils::Jan1st2015).count(); }

}  // namespace

DateTime TimeUtils::ToLocal(Platform::Clock::WallTime time) {
    const std::tm local = Platform::Clock::LocalTime(time);
    // tm_gmtoff is the zone's offset in seconds east of UTC at that instant: with 7200, 10:00 UTC
    // becomes 12:00 local.
    const auto sinceEpoch = floor<microseconds>(time.time_since_epoch()) + seconds(local.tm_gmtoff);
    return DateTime(sinceEpoch);
}

uint64_t TimeUtils::ConvertToTimeInSecond(DateTime time) {
    const int64_t s = SecondsSinceBase(time);
    return s > 0 ? static_cast<uint64_t>(s) : 0;
}

int64_t TimeUtils::ConvertToTimeInSecondLong(DateTime time) { return SecondsSinceBase(time); }

DateTime TimeUtils::ConvertToDateTime(int timeSecond) { return Jan1st2015 + seconds(timeSecond); }

DateTime TimeUtils::ConvertToDateTimeLong(int64_t timeSecond) { return Jan1st2015 + seconds(timeSecond); }

void TimeUtils::Setup(int currentTimeServer) {
    // Measured against the device's own time, without the old offset, so a second call replaces
    // the first instead of adding to it. Server 1060 against device 1000 gives 60.
    deltaSecondsWithServer = currentTimeServer - static_cast<int>(SecondsSinceBase(Now()));
}

// Saturates rather than wrapping negative once the seconds since 2015 no longer fit an int (in 2083).
int TimeUtils::GetCurrentTimeInSecond() {
    const int64_t now = SecondsSinceBase(Now()) + deltaSecondsWithServer;
    return static_cast<int>(std::clamp<int64_t>(now, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t TimeUtils::GetCurrentTimeInMilisecond() {
    // The LL makes the product 64-bit; as an int it would overflow once the offset passed about 24
    // days.
    return duration_cast<milliseconds>(Now() - Jan1st2015).count() + 1000LL * deltaSecondsWithServer;
}

DateTime TimeUtils::GetCurrentDateTime() { return Now() + seconds(deltaSecondsWithServer); }

uint64_t TimeUtils::GetTodayMidnightTimeInSecond() { return GetMidnightTimeOfDate(GetCurrentDateTime()); }

// A date before the base gives 0, as the conversion clamps it.
uint64_t TimeUtils::GetMidnightTimeOfDate(DateTime date) { return ConvertToTimeInSecond(floor<days>(date)); }

std::string TimeUtils::GetDateTimeFormat() { return std::string(dateFormat) + " " + std::string(timeFormat); }

DateTime TimeUtils::NextDayOfWeek(DateTime from, DayOfWeek dayOfWeek) {
    int add = static_cast<int>(dayOfWeek) - WeekdayOf(from);
    // Wednesday to Monday is 1 - 3 = -2, so 5 days on; the same weekday gives 0, so a full week.
    if (add <= 0) add += 7;
    return from + days(add);
}

std::string TimeUtils::GetDayOfWeekName(int day) {
    static constexpr std::array<const char*, 7> kNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                          "Thursday", "Friday", "Saturday"};
    return day >= 0 && day < 7 ? kNames[static_cast<size_t>(day)] : "";
}

std::string TimeUtils::FormatTime(int64_t timeInSeconds) {
    if (timeInSeconds <= 0) return "0s";
    const int64_t d = timeInSeconds / secondsPerDay;
    const int64_t h = timeInSeconds % secondsPerDay / secondsPerHour;
    const int64_t m = timeInSeconds % secondsPerHour / secondsPerMinute;
    const int64_t s = timeInSeconds % secondsPerMinute;
    std::string text;
    // Set once days or hours are in the text, so that the next non-zero hours or minutes end it.
    // Zero units are skipped: 86700 seconds is "1d:5m", and 90061 stops at "1d:1h".
    bool written = false;
    if (d > 0) {
        text += std::to_string(d) + "d:";
        written = true;
    }
    if (h > 0) {
        text += std::to_string(h) + "h";
        if (written) return text;
        text += ":";
        written = true;
    }
    if (m > 0) {
        text += std::to_string(m) + "m";
        if (written) return text;
        text += " ";
    }
    if (s > 0) text += std::to_string(s) + "s";
    return text;
}

DateTime TimeUtils::GetThisWeekDay(DateTime currentDate, DayOfWeek dow) {
    const int today = WeekdayOf(currentDate);
    const int sundayLast = today == 0 ? 7 : today;
    return currentDate + days(static_cast<int>(dow) - sundayLast);
}

DateTime TimeUtils::GetNextWeekDay(DateTime currentDate, DayOfWeek dow) {
    return GetThisWeekDay(currentDate, dow) + days(7);
}

DateTime TimeUtils::GetPreviousWeekDay(DateTime currentDate, DayOfWeek dow) {
    return GetThisWeekDay(currentDate, dow) - days(7);
}

DateTime TimeUtils::StartOfWeek(DateTime dt, DayOfWeek startOfWeek) {
    // Adding 7 keeps the remainder from going negative: a Sunday with weeks starting on Monday
    // gives (7 + 0 - 1) % 7 = 6 days back, and the start day itself gives 0.
    const int back = (7 + WeekdayOf(dt) - static_cast<int>(startOfWeek)) % 7;
    return floor<days>(dt) - days(back);
}

}  // namespace Tamsort::Core::Runtime
