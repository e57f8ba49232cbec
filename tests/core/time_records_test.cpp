/*
 * Checks the stored date record, the step-wise countdown and the clock that asks web servers for
 * the time. The record tests convert one moment between its forms and measure spans against the
 * test clock. The web test feeds canned HTTP answers to a fresh TimeManager for each case and
 * looks at both the callback and the resulting time.
 */
#include <gmock/gmock.h>

#include "core/time_in_game.h"
#include "core/toolkit/time_cool_down.h"
#include "core/toolkit/time_manager.h"
#include "core/web_time_servers.h"
#include "engine/base/calendar.h"
#include "engine/io/json_record.h"
#include "support/test_engine.h"

namespace {

using namespace std::chrono_literals;
using engine::CivilTime;
using engine::ToCivil;

class TimeRecord : public testing::Test, public support::TestEngine {};

TEST_F(TimeRecord, KeepsItsMomentThroughEveryForm) {
    const CivilTime leapDay{2024, 2, 29, 10, 20, 30};
    // The extra 900 ms do not show in any of the forms checked below.
    const TimeInGame record(*engine::FromCivil(leapDay) + 900ms);

    EXPECT_EQ(ToCivil(record.DateTime()), leapDay);
    EXPECT_EQ(record.ToString(), "29/2/2024");
    EXPECT_EQ(engine::ToJson(ShortTimeInGame(record)), R"({"d":29,"mo":2,"y":2024,"mi":20,"h":10,"s":30})");
    EXPECT_EQ(TimeInGame(ShortTimeInGame(record)).CompareTo(record), 0);
    EXPECT_EQ(ToCivil(TimeInGame().DateTime()), (CivilTime{9999, 12, 31, 23, 59, 59}));
}

TEST_F(TimeRecord, AnImpossibleOneReadsAsNow) {
    // 2023 is not a leap year, so 29 February cannot be formed and the current time is used.
    EXPECT_EQ(TimeInGame(2023, 2, 29, 0, 0, 0).DateTime(), clock.LocalNow());
    EXPECT_EQ(TimeInGame(std::nullopt).DateTime(), clock.LocalNow());
}

TEST_F(TimeRecord, MeasuresFromMidnightAndInMonthsOfThirtyDays) {
    const TimeInGame yesterday(2024, 3, 4, 23, 0, 0);
    // The count starts at midnight of 4 March, not at 23:00, and the test clock stands at noon on
    // the 5th: 36 hours, or 1.5 days.
    EXPECT_EQ(yesterday.CountDays(), 1.5F);
    EXPECT_EQ(yesterday.CountMinutes(), 36 * 60);
    EXPECT_TRUE(yesterday.IsSameDay(clock.LocalNow() - 24h));
    EXPECT_LT(yesterday.CompareTo({2024, 4, 1, 0, 0, 0}), 0);

    // Months count as 30 days and years as 360: two months less thirty days leaves 30.
    EXPECT_EQ(TimeInGame::GetDay({2024, 1, 31, 0, 0, 0}, {2024, 3, 1, 0, 0, 0}), 30);
    // The span is over three billion seconds, more than a 32-bit int holds, hence the LL.
    EXPECT_EQ(TimeInGame::GetSecond({1924, 1, 1, 0, 0, 0}, {2024, 1, 1, 1, 1, 1}),
              100LL * 360 * 86400 + 3661);
}

TEST(TimeCoolDown, LosesOneSecondAStepAndFinishesAfterZero) {
    TimeCoolDown countdown(1, 0, 30);
    // Zero is still a running state. The countdown finishes with the step after it, which makes
    // 3631 steps for 3630 seconds.
    for (int left = 3630; left >= 0; --left) {
        ASSERT_EQ(countdown.GetSecondTime(), left);
        ASSERT_FALSE(countdown.isFinishCount());
        countdown.CoolDownSec();
    }
    EXPECT_TRUE(countdown.isFinishCount());
}

TEST_F(TimeRecord, WebTimeComesFromTheFirstSiteOrAfterItsErrorStatusFromTheSecond) {
    const engine::Installed servers(std::make_unique<WebTimeServers>("https://first", "https://second"));
    const auto dated = [](std::string date) {
        return engine::HttpResponse{.status = 200, .headers = {{"date", std::move(date)}}};
    };
    const engine::HttpResponse refusal{.status = 503};
    const auto offline = engine::HttpResponse::Failure(engine::HttpError::NoConnection, "offline");
    const auto seven = dated("Sun, 06 Nov 1994 07:49:37 GMT");
    const auto nine = dated("Sun, 06 Nov 1994 09:49:37 GMT");
    struct Case {
        engine::HttpResponse first;
        engine::HttpResponse second;
        std::optional<int> localHour;
    };
    // Local time is two hours ahead of GMT, so hour 9 means the first site answered and 11 the
    // second. The second is used after an error status. A lost connection, or a date that is
    // missing, cut short or impossible, fails at once although the second site could answer.
    const Case cases[] = {{seven, nine, 9},
                          {refusal, nine, 11},
                          {offline, nine},
                          {refusal, refusal},
                          {{.status = 200}, nine},
                          {dated("Sun, 06 Nov 1994 07:49"), nine},
                          {dated("Wed, 31 Nov 1994 07:49:37 GMT"), nine}};
    for (const Case& example : cases) {
        http.Answer("first", example.first);
        http.Answer("second", example.second);
        const engine::Ref<TimeManager> manager = TimeManager::Instance();
        // Being optional, it also exposes a callback that was not called at all.
        std::optional<bool> answer;
        manager->StartRoutine(manager->GetTime([&](bool success) { answer = success; }));
        RunFor(1s);

        EXPECT_EQ(answer, example.localHour.has_value());
        if (example.localHour) {
            EXPECT_EQ(ToCivil(manager->currentTime), (CivilTime{1994, 11, 6, *example.localHour, 49, 37}));
        }
        // The next case then gets a new manager, without the time found in this one.
        engine::World::Instance().Destroy(manager->Owner());
        RunFrames();
    }
}

} // namespace
