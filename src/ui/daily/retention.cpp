#include <string_view>

#include "analytics/base_tracking.h"
#include "engine/base/calendar.h"
#include "engine/base/saturate.h"
#include "engine/io/preferences.h"
#include "gameplay/game_controller.h"
#include "ui/daily/stored_dates.h"

namespace {

/// Calendar days since the first start, and the number of days with a start. Each is a key of the store and a
/// user property.
constexpr std::string_view kRetentionKey = "retent_type";
constexpr std::string_view kDaysPlayedKey = "days_played";

constexpr std::string_view kLastLoginKey = "last_login";
constexpr int kNeverStarted = -1;

void SetCounter(std::string_view key, int value) {
    engine::ObscuredPreferences::Instance().SetInt(key, value);
    BaseTracking::EventTracking().SetCustomProperty(key, value);
}

} // namespace

void GameController::CheckRetention() {
    auto& store = engine::ObscuredPreferences::Instance();
    const engine::LocalTime now = engine::Clock::Instance().LocalNow();
    const auto lastLogin = SimpleDate::Load(kLastLoginKey);
    // Negative when the clock has gone back. The counter so stays the calendar days from the first start to
    // this start's clock, and a clock that was wrong and is put right neither counts a day twice nor holds
    // the counters.
    const int daysAway = lastLogin ? engine::CalendarDaysBetween(lastLogin->ToDateTime(), now) : 0;

    const int retention = store.GetInt(kRetentionKey, kNeverStarted);
    if (retention == kNeverStarted) {
        SetCounter(kRetentionKey, 0);
        SetCounter(kDaysPlayedKey, 1);
    } else if (daysAway != 0) {
        SetCounter(kDaysPlayedKey, engine::SaturatedSum(store.GetInt(kDaysPlayedKey), 1));
        SetCounter(kRetentionKey, engine::SaturatedSum(retention, daysAway));
    }
    store.SetString(kLastLoginKey, SimpleDate::From(now).ToString());
}
