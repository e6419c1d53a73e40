/*
 * Pins the arithmetic by which day-based features decide, in seconds counted from the start of
 * 2015, whether a new day has begun. A visit asks IsNewDay about the stored next-day time and then
 * stores what NextDayToStore gives, a time that moves only forward however the device clock jumps.
 * The remaining tests hold elapsed time between zero and one day and fix the one text form in
 * which a time is read back.
 */
#include <gtest/gtest.h>

#include <optional>

#include "model/profile/DayClock.h"

using namespace Doll;

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = DayClock::kDay;

// Needs text that FromText accepts, since the optional is dereferenced without a check.
std::int64_t At(const char* text) { return *DayClock::FromText(text); }

// Visits of a day-based feature while the player moves the device clock: at each visit the feature asks
// whether a new day began, then stores its next-day time.
TEST(DayClock, ClockMovesGrantAtMostOneDayAndNeverGiveADayBack) {
    const std::int64_t t0 = At("2026-12-26T10:00:00");
    const std::int64_t d = DayClock::Midnight(t0);  // 00:00 of the first day
    struct Move {
        const char* what;
        std::int64_t now;
        bool newDay;
        std::int64_t storedAfter;
    };
    // With d as the start of day 0, the forward jump to day 11 stores the start of day 12. Day 2
    // lies before that and grants nothing, while 01:00 on day 12 is past it and grants again.
    const Move moves[] = {
        {"first visit: nothing stored yet", t0, true, d + kDay},
        {"later the same day", t0 + 2 * kHour, false, d + kDay},
        {"the next day", t0 + kDay, true, d + 2 * kDay},
        {"clock set back three days", t0 - 2 * kDay, false, d + 2 * kDay},
        {"clock put right, same day as before", t0 + kDay + kHour, false, d + 2 * kDay},
        {"clock set forward ten days: one day", t0 + 11 * kDay, true, d + 12 * kDay},
        {"again on the forward clock", t0 + 11 * kDay + kHour, false, d + 12 * kDay},
        {"clock put right: no second day", t0 + 2 * kDay, false, d + 12 * kDay},
        {"the real days catch up", t0 + 12 * kDay - 9 * kHour, true, d + 13 * kDay},
        {"one second before midnight", d + 13 * kDay - 1, false, d + 13 * kDay},
        {"midnight itself", d + 13 * kDay, true, d + 14 * kDay},
    };
    std::optional<std::int64_t> stored;
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        // Ask before storing: the next-day time stored below lies after now, so the same question
        // put afterwards would answer no.
        EXPECT_EQ(DayClock::IsNewDay(stored, m.now), m.newDay);
        stored = DayClock::NextDayToStore(stored, m.now);
        EXPECT_EQ(*stored, m.storedAfter) << DayClock::ToText(*stored);
    }
}

TEST(DayClock, ElapsedTimeIsNeverNegativeAndAtMostADay) {
    const std::int64_t t = At("2026-12-26T10:00:00");
    struct Case {
        const char* what;
        std::int64_t since, now, elapsed;
        bool laterDay;
    };
    // Zero as the earlier time means never stored, so nothing has elapsed however large now is.
    // Fifteen hours from 10:00 end at 01:00, a later day although less than a full day has passed.
    const Case cases[] = {
        {"never stored", 0, t, 0, false},
        {"a minute", t, t + 60, 60, false},
        {"clock set back", t, t - kHour, 0, false},
        {"over midnight", t, t + 15 * kHour, 15 * kHour, true},
        {"clock set forward a week", t, t + 7 * kDay, kDay, true},
        {"clock set back a day", t, t - kDay, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DayClock::Elapsed(c.since, c.now), c.elapsed);
        EXPECT_EQ(DayClock::IsLaterDay(c.since, c.now), c.laterDay);
    }
    EXPECT_EQ(DayClock::SeenAt(t, t - kDay), t) << "the time last seen never moves backwards";
    EXPECT_EQ(DayClock::SeenAt(t, t + 5), t + 5);
}

TEST(DayClock, TimesRoundTripAsTextAndOtherTextIsNoTime) {
    for (const char* text :
         {"2015-01-01T00:00:00", "2026-12-26T23:59:59", "2028-02-29T12:30:05", "2080-01-01T00:00:00"})
        EXPECT_EQ(DayClock::ToText(At(text)), text);
    EXPECT_EQ(At("2015-01-02T00:00:01"), kDay + 1);
    for (const char* text : {"", "2026-12-26", "2026-12-26 10:00:00", "2026-13-01T00:00:00", "2026-02-30T00:00:00",
                             "2026-12-26T24:00:00", "2026-12-26T10:60:00", "2026-12-26T10:00:00Z",
                             "26/Dec/2026 00:00:00", "2014-12-31T23:59:59", "+026-12-26T10:00:00"})
        EXPECT_FALSE(DayClock::FromText(text)) << text;
}

}  // namespace
