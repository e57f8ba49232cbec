/*
 * Plays through a series of game starts by moving the fake clock and building the daily panel
 * anew. The tests check which gift is offered, that it is paid once, how damaged records are
 * treated and how days since the first start are counted. Within a test the clock and the stored
 * records carry over, so each step depends on those before it.
 */
#include "ui/daily/daily_reward.h"

#include <limits>

#include "app/screens/screens.h"
#include "app/screens/widgets.h"
#include "engine/io/preferences.h"
#include "support/screens_test.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using std::chrono::local_days;
using support::IsShown;
using support::ShownText;
using testing::ElementsAre;
using testing::HasSubstr;

class DailyRewardTest : public ScreensTest {
protected:
    /// Starts a new panel, as the game's next start would, and answers the gift that it offers.
    std::string OfferAfter(days absence) {
        // The step is relative to the present clock, so a negative absence sets it back.
        clock.SetLocalNow(clock.LocalNow() + absence);
        if (canvas) {
            // The old panel has to go at once, or the lookups by name below could find it instead
            // of the new one.
            engine::World::Instance().DestroyImmediate(*canvas);
        }
        engine::World::Instance().Build([&] {
            canvas = app::CreateCanvas("Next start", app::theme::kPopupOrder);
            app::BuildDailyPanel(*canvas);
        });
        RunFrames();
        // Visibility is asked first because `ShownText` throws for a panel that is not shown.
        return IsShown("Daily") ? ShownText("Daily/Claim") : "none";
    }

    static std::ptrdiff_t CheckMarks() {
        // The component is looked up each time, as `OfferAfter` replaces the panel that holds it.
        const auto& marks = engine::World::Instance().FindComponent<DailyReward>()->checkDays;
        return std::ranges::count_if(marks, &engine::GameObject::Active);
    }

    // `last_day` and `day_count` stay here when a canvas is destroyed, which lets a new panel act
    // as the next start.
    engine::Preferences& store = engine::ObscuredPreferences::Instance();
    engine::Ref<engine::GameObject> canvas;
};

// The rows run on from each other: 25 days after 6 March is 31 March, and a long absence still
// leads to the next gift only. Going back two days from 1 April and returning offers nothing,
// until 2 April brings a new latest day. The eighth offer starts again at +100, with all seven
// marks left on.
TEST_F(DailyRewardTest, EachNewDayOffersTheNextGiftWhetherOrNotTheLastWasClaimed) {
    struct Start {
        int daysLater;
        std::string gift;
        int marks;
    };
    // The fixture has looked at 5 March without an offer.
    for (const Start& start : std::vector<Start>{{0, "none"},
                                                 {1, "+100", 1},
                                                 {0, "none"},
                                                 {25, "+200", 2},
                                                 {1, "+300", 3},
                                                 {-2, "none"},
                                                 {2, "none"},
                                                 {1, "+400", 4},
                                                 {365, "+500", 5},
                                                 {1, "+700", 6},
                                                 {1, "+1000", 7},
                                                 {1, "+100", 7}}) {
        ASSERT_EQ(OfferAfter(days(start.daysLater)), start.gift);
        // Rows without an offer leave the marks at 0, which means that they are not checked.
        if (start.marks > 0) {
            EXPECT_EQ(CheckMarks(), start.marks);
        }
    }
    EXPECT_EQ(store.GetString("last_day"), R"({"year":2025,"month":4,"day":5})");
    // Eight rows made an offer, and each counted although none was claimed.
    EXPECT_EQ(store.GetInt("day_count"), 8);
}

// First the plain gift is claimed while the ad for the double one is still running, so the ad's
// end must add nothing to the 100. The next day's 200 is doubled to 400, which makes 500.
TEST_F(DailyRewardTest, AGiftIsPaidOncePlainOrDoubled) {
    OfferAfter(days(1));
    AskForSlowAd("Daily/ClaimDouble");
    Click("Daily/Claim");
    FinishSlowAd();
    EXPECT_EQ(Progress().Coin(), 100);

    OfferAfter(days(1));
    AskForSlowAd("Daily/ClaimDouble");
    FinishSlowAd();
    EXPECT_EQ(Progress().Coin(), 500);
    EXPECT_FALSE(IsShown("Daily"));
    EXPECT_THAT(
        fakes.analytics.events.Starting("earn"),
        ElementsAre("earn_virtual_currency virtual_currency_name=coin value=100 source=daily",
                    "earn_virtual_currency virtual_currency_name=coin value=400 source=double_daily"));
}

// A last day that cannot be read, or is no real date like month 13, counts as none. The offer is
// then +100 on the same day, where three gifts on record would otherwise lead to +400.
TEST_F(DailyRewardTest, DamagedRecordsStartTheWeekOver) {
    for (const char* date : {"", "{", "{}", R"({"year":2999,"month":13,"day":1})"}) {
        SCOPED_TRACE(date);
        log.Clear();
        store.SetString("last_day", date);
        store.SetInt("day_count", 3);
        EXPECT_EQ(OfferAfter(days(0)), "+100");
        EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("last_day")));
    }
    store.SetInt("day_count", -5);
    EXPECT_EQ(OfferAfter(days(1)), "+100");
    // The largest int, 2147483647, leaves 1 when divided by 7, so the second gift is due. Counting
    // on from there must not wrap round to a negative number.
    store.SetInt("day_count", std::numeric_limits<int>::max());
    EXPECT_EQ(OfferAfter(days(1)), "+200");
    EXPECT_GT(store.GetInt("day_count"), 0);
}

// Retention is the difference between dates, not elapsed hours: 1:00 on 6 March is day 1, only 13
// hours after the first start. It can be negative, as on 29 February with -5. `days_played` grows
// by one whenever the date differs from the last login's, even backwards, and stays at 9 for the
// second start on 1 May.
TEST_F(DailyRewardTest, RetentionCountsCalendarDays) {
    struct Start {
        engine::LocalTime time;
        int retention;
        int daysPlayed;
    };
    // The first start was at noon on 5 March. A clock ten days ahead, then a week behind, is put right each
    // time on the next day.
    for (const Start& start : std::vector<Start>{{local_days(2024y / 3 / 5) + 23h, 0, 1},
                                                 {local_days(2024y / 3 / 15), 10, 2},
                                                 {local_days(2024y / 3 / 6) + 1h, 1, 3},
                                                 {local_days(2024y / 3 / 7), 2, 4},
                                                 {local_days(2024y / 2 / 29), -5, 5},
                                                 {local_days(2024y / 3 / 8), 3, 6},
                                                 {local_days(2024y / 3 / 31), 26, 7},
                                                 {local_days(2024y / 4 / 1), 27, 8},
                                                 {local_days(2024y / 5 / 1), 57, 9},
                                                 {local_days(2024y / 5 / 1) + 3723s, 57, 9}}) {
        clock.SetLocalNow(start.time);
        GameController::CheckRetention();
        EXPECT_EQ(store.GetInt("retent_type"), start.retention);
        EXPECT_EQ(store.GetInt("days_played"), start.daysPlayed);
    }
    // The 3723 seconds of the last row are 1 hour, 2 minutes and 3 seconds.
    EXPECT_EQ(store.GetString("last_login"),
              R"({"year":2024,"month":5,"date":1,"hour":1,"minute":2,"second":3})");
    RunFrames(2);
    // The values are reported with two digits, so a retention of 2 arrives as 02.
    EXPECT_THAT(
        fakes.analytics.properties.Lines(),
        testing::IsSupersetOf({"retent_type=00", "retent_type=10", "retent_type=02", "days_played=09"}));

    // An unreadable last login leaves the retention at 57 and gives a warning.
    store.SetString("last_login", "yesterday");
    GameController::CheckRetention();
    EXPECT_EQ(store.GetInt("retent_type"), 57);
    EXPECT_THAT(log.Warnings(), testing::Contains(HasSubstr("last_login")));
}

} // namespace
