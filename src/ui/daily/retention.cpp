#include <optional>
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
    const std::optional<engine::LocalTime> last =
        lastLogin ? std::optional(lastLogin->ToDateTime()) : std::nullopt;
    const int daysAway = last ? engine::CalendarDaysBetween(*last, now) : 0;

    const int retention = store.GetInt(kRetentionKey, kNeverStarted);
    if (retention == kNeverStarted) {
        SetCounter(kRetentionKey, 0);
        SetCounter(kDaysPlayedKey, 1);
    } else if (daysAway > 0) {
        SetCounter(kDaysPlayedKey, engine::SaturatedSum(store.GetInt(kDaysPlayedKey), 1));
        SetCounter(kRetentionKey, engine::SaturatedSum(retention, daysAway));
    }
    // A clock set back keeps the later start, so that the days are not counted again once it is put right.
    if (!last || *last <= now) {
        store.SetString(kLastLoginKey, SimpleDate::From(now).ToString());
    }
}
