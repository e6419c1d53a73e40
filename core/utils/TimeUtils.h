#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/util/Clock.h"

namespace Tamsort::Core::Runtime {

// A local date and time, as the device's calendar shows it.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// The game's time base, whole seconds since 1 January 2015 00:00 local time, and calendar helpers.
class TimeUtils {
public:
    static constexpr std::chrono::local_days Jan1st2015{std::chrono::year{2015} / std::chrono::January / 1};
    static constexpr std::string_view dateFormat = "dd/MMM/yyyy";
    static constexpr std::string_view timeFormat = "HH:mm:ss";
    static constexpr int secondsPerDay = 86400;
    static constexpr int secondsPerMinute = 60;
    static constexpr int secondsPerHour = 3600;
    static constexpr int secondPerWeek = 7 * secondsPerDay;

    // Seconds from the base, truncated towards zero; a time before the base is 0, not a wrapped huge number.
    static uint64_t ConvertToTimeInSecond(DateTime time);
    // The same, signed: negative before the base.
    static int64_t ConvertToTimeInSecondLong(DateTime time);
    static DateTime ConvertToDateTime(int timeSecond);
    static DateTime ConvertToDateTimeLong(int64_t timeSecond);

    // Aligns "now" with a server's time in seconds since the base.
    static void Setup(int currentTimeServer);
    static int GetCurrentTimeInSecond();
    static int64_t GetCurrentTimeInMilisecond();
    static DateTime GetCurrentDateTime();
    static uint64_t GetTodayMidnightTimeInSecond();
    static uint64_t GetMidnightTimeOfDate(DateTime date);
    static std::string GetDateTimeFormat();

    // The next given weekday after from (never from itself), at the same time of day.
    static DateTime NextDayOfWeek(DateTime from, DayOfWeek dayOfWeek);
    // "Sunday" … "Saturday" for 0 … 6, else empty.
    static std::string GetDayOfWeekName(int day);
    // At most two units: "1d:1h", "1h:2m", "2m 5s", "45s"; "0s" for none.
    static std::string FormatTime(int64_t timeInSeconds);
    // The given weekday of currentDate's week, counted with Sunday as its last day.
    static DateTime GetThisWeekDay(DateTime currentDate, DayOfWeek dow);
    static DateTime GetNextWeekDay(DateTime currentDate, DayOfWeek dow);
    static DateTime GetPreviousWeekDay(DateTime currentDate, DayOfWeek dow);
    // 00:00 of the latest startOfWeek day on or before dt.
    static DateTime StartOfWeek(DateTime dt, DayOfWeek startOfWeek);

    // A wall-clock instant in local time.
    static DateTime ToLocal(Platform::Clock::WallTime time);

private:
    static inline int deltaSecondsWithServer = 0;
};

}  // namespace Tamsort::Core::Runtime
