/*
 * Turns a level's start, win or failure into calls on the services that record it. Every function
 * sends a named event with its values as text and then tells TrackingManager; a win or a failure
 * also goes to the warehouse log with the time played. No state is kept between calls.
 */
#include "gameplay/level_reports.h"

#include <string>

#include "analytics/base_tracking.h"
#include "analytics/tracking_manager.h"
#include "data/db_controller.h"
#include "publisher/dwh/dwh_log.h"

namespace LevelReports {
namespace {

/// The game has one environment, one wave and one difficulty.
constexpr const char* kEnvironment = "nothing";
constexpr int kWave = 0;
constexpr const char* kDifficulty = "normal";

} // namespace

void Started(int level) {
    // The coin balance is read during the call, so gold granted or spent beforehand is already
    // counted in it.
    BaseTracking::EventTracking().CustomEvent(
        "level_start", {{"level", std::to_string(level)},
                        {"current_gold", std::to_string(DBController::Instance()->Coin())}});
    TrackingManager::StartLevel(level, kEnvironment);
}

void Won(int level, Duration timePlayed) {
    BaseTracking::EventTracking().CustomEvent(
        "level_complete",
        {{"level", std::to_string(level)}, {"timeplayed", GeneralText(timePlayed.count())}});
    TrackingManager::CompleteLevel(level, kEnvironment);
    publisher::DWHLog::Log().LevelLog(level, timePlayed, kWave, kDifficulty, publisher::LevelStatus::Pass);
}

void Failed(int level, Duration timePlayed, int failCount) {
    // The event carries the fail count but no time; the time played reaches only the warehouse log
    // below.
    BaseTracking::EventTracking().CustomEvent(
        "level_fail", {{"level", std::to_string(level)}, {"failcount", std::to_string(failCount)}});
    TrackingManager::FailLevel(level, kEnvironment);
    publisher::DWHLog::Log().LevelLog(level, timePlayed, kWave, kDifficulty, publisher::LevelStatus::Fail);
}

} // namespace LevelReports
