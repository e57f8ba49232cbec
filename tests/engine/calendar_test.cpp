/*
 * Converts between civil dates and points in time, counts the days between them, and checks local
 * time against a fixed time zone.
 */
#include "engine/base/calendar.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/platform/system_clock.h"

namespace {

using engine::CivilTime;
using engine::FromCivil;

TEST(Calendar, AcceptsRealMomentsOnly) {
    for (const CivilTime real :
         {CivilTime{2024, 2, 29, 10, 20, 30}, {1, 1, 1}, {1969, 12, 31, 23}, {9999, 12, 31, 23, 59, 59}}) {
        EXPECT_EQ(engine::ToCivil(FromCivil(real).value()), real);
    }
    for (const CivilTime unreal :
         {CivilTime{2023, 2, 29}, {0, 1, 1}, {2024, 13, 1}, {2024, 257, 1}, {2024, 1, 0}, {2024, 1, 1, 24}}) {
        EXPECT_FALSE(FromCivil(unreal));
    }
}

TEST(Calendar, CountsMidnightsRatherThanHours) {
    const engine::LocalTime evening = *FromCivil({2023, 12, 31, 23, 59});
    const engine::LocalTime morning = *FromCivil({2024, 1, 1, 0, 1});
    EXPECT_EQ(engine::CalendarDaysBetween(evening, morning), 1);
    EXPECT_EQ(engine::CalendarDaysBetween(morning, evening), -1);
}

TEST(SystemClock, FollowsTheTimeZoneAndItsSummerTime) {
    // POSIX zones count westwards, so CET-1 is one hour ahead of UTC. Summer time adds another
    // from the last Sunday of March to that of October. The C library picks the change up in
    // tzset.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const auto localHour = [](int month) {
        const engine::UtcTime noon = engine::FromUtcReading(*FromCivil({2024, month, 1, 12}));
        return engine::ToCivil(engine::SystemClock().ToLocal(noon)).hour;
    };
    EXPECT_EQ(localHour(1), 13);
    EXPECT_EQ(localHour(7), 14);
}

} // namespace
