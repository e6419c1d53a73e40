/*
 * Pins down the time helpers: conversion to and from seconds since 1 January 2015, short duration
 * texts, weekday arithmetic and the current time. The tests before the last use fixed calendar
 * dates, so their results do not depend on when they run; the last one shifts the device clock and
 * puts it back.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/utils/TimeUtils.h"
#include "platform/util/Clock.h"

using namespace std::chrono;
using namespace Tamsort::Core::Runtime;

namespace {

// Works in local_days, so the fields are taken as they read on the clock, with no time zone
// applied.
DateTime At(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
    return local_days{year{y} / month{m} / day{d}} + hours(hh) + minutes(mm) + seconds(ss);
}

TEST(CoreTimeUtils, SecondsSince2015NeverWrapBeforeTheBase) {
    struct Case {
        DateTime time;
        uint64_t seconds;
        int64_t signedSeconds;
    };
    // Before the base the unsigned form stops at 0 while the signed one goes negative: 1970 lies
    // 16436 days earlier, and 16436 * 86400 = 1420070400.
    const Case cases[] = {
        {At(2015, 1, 1), 0, 0},
        {At(2015, 1, 1, 0, 0, 1), 1, 1},
        {At(2015, 1, 2), 86400, 86400},
        {At(2015, 1, 1) + milliseconds(1999), 1, 1},  // truncated
        {At(2014, 12, 31, 23, 59, 59), 0, -1},
        {At(1970, 1, 1), 0, -1420070400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtils::ConvertToTimeInSecond(c.time), c.seconds) << c.signedSeconds;
        EXPECT_EQ(TimeUtils::ConvertToTimeInSecondLong(c.time), c.signedSeconds);
    }
    EXPECT_EQ(TimeUtils::ConvertToDateTime(86401), At(2015, 1, 2, 0, 0, 1));
    EXPECT_EQ(TimeUtils::ConvertToDateTimeLong(-1), At(2014, 12, 31, 23, 59, 59));
}

TEST(CoreTimeUtils, FormatTimeShowsAtMostTwoUnits) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Units of zero are passed over: 86460 is a day and a minute, hence "1d:1m". 90061 also has a
    // minute and a second, which are dropped. The separator stays when nothing follows it.
    const Case cases[] = {
        {0, "0s"},       {-5, "0s"},     {45, "45s"},      {60, "1m "},      {125, "2m 5s"},   {3600, "1h:"},
        {3725, "1h:2m"}, {86400, "1d:"}, {90061, "1d:1h"}, {86460, "1d:1m"}, {86401, "1d:1s"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeUtils::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST(CoreTimeUtils, WeekdayArithmetic) {
    const DateTime wednesday = At(2024, 5, 15, 13, 30);  // a Wednesday
    EXPECT_EQ(TimeUtils::NextDayOfWeek(wednesday, DayOfWeek::Friday), At(2024, 5, 17, 13, 30));
    // The search starts on the following day, so asking for Wednesday on a Wednesday gives the one
    // a week later.
    EXPECT_EQ(TimeUtils::NextDayOfWeek(wednesday, DayOfWeek::Wednesday), At(2024, 5, 22, 13, 30));
    EXPECT_EQ(TimeUtils::NextDayOfWeek(wednesday, DayOfWeek::Monday), At(2024, 5, 20, 13, 30));
    // StartOfWeek, unlike the calls around it, drops the time of day.
    EXPECT_EQ(TimeUtils::StartOfWeek(wednesday, DayOfWeek::Monday), At(2024, 5, 13));
    EXPECT_EQ(TimeUtils::StartOfWeek(wednesday, DayOfWeek::Wednesday), At(2024, 5, 15));
    EXPECT_EQ(TimeUtils::GetThisWeekDay(wednesday, DayOfWeek::Monday), At(2024, 5, 13, 13, 30));
    const DateTime sunday = At(2024, 5, 19, 8);  // counted as the last day of its week
    // The week of Sunday the 19th began on Monday the 13th, so the next Monday is the 20th and the
    // previous one the 6th.
    EXPECT_EQ(TimeUtils::GetThisWeekDay(sunday, DayOfWeek::Monday), At(2024, 5, 13, 8));
    EXPECT_EQ(TimeUtils::GetNextWeekDay(sunday, DayOfWeek::Monday), At(2024, 5, 20, 8));
    EXPECT_EQ(TimeUtils::GetPreviousWeekDay(sunday, DayOfWeek::Monday), At(2024, 5, 6, 8));
    EXPECT_EQ(TimeUtils::GetDayOfWeekName(0), "Sunday");
    EXPECT_EQ(TimeUtils::GetDayOfWeekName(6), "Saturday");
    EXPECT_EQ(TimeUtils::GetDayOfWeekName(7), "");
    EXPECT_EQ(TimeUtils::GetMidnightTimeOfDate(At(2015, 1, 2, 17, 5)), 86400u);
    EXPECT_EQ(TimeUtils::GetDateTimeFormat(), "dd/MMM/yyyy HH:mm:ss");
}

TEST(CoreTimeUtils, NowFollowsTheDeviceClock) {
    const int before = TimeUtils::GetCurrentTimeInSecond();
    Platform::Clock::SetWallOffset(seconds(100));
    const int later = TimeUtils::GetCurrentTimeInSecond();
    // Put back at once, because the offset applies to whatever reads the clock afterwards.
    Platform::Clock::SetWallOffset(seconds(0));
    // Both readings are whole seconds and real time passes between them, hence the tolerance.
    EXPECT_NEAR(later - before, 100, 2);
    EXPECT_LE(static_cast<int64_t>(TimeUtils::GetTodayMidnightTimeInSecond()), int64_t{before} + 1);
    EXPECT_GT(static_cast<int64_t>(TimeUtils::GetTodayMidnightTimeInSecond()), int64_t{before} - 86400);
}

}  // namespace
