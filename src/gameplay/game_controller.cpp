/*
 * Takes a level from its load through play to the win, the loss or the restart. A load stops the
 * running routines, reads and checks the level, rebuilds the pieces, starts the countdown and sets
 * the state to Playing last. Bars that cross the detector shrink _barList, and an empty list wins;
 * a countdown that runs out loses. _gameState and _isRestartPending together decide whether events
 * still count. Work that waits for an ad or a popup is wrapped by ForThisLoad, which drops it once
 * another load has begun.
 */
#include "gameplay/game_controller.h"

#include <cmath>

#include "ads/ads_manager.h"
#include "core/delayed_calls.h"
#include "core/event_bus.h"
#include "data/db_controller.h"
#include "engine/base/saturate.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "gameplay/bar_detector.h"
#include "gameplay/coin_reward_amount.h"
#include "gameplay/input_manager.h"
#include "gameplay/level_reports.h"
#include "gameplay/pieces/play_bar.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "gameplay/wind_simulator.h"
#include "ui/miniature/level_renderer_ui.h"
#include "ui/ui_controller.h"

namespace {

constexpr engine::Seconds kFirstLoadDelay{0.1F};
constexpr engine::Seconds kCountdownTick{0.1F};
constexpr int kExtraSeconds = 60;

/// Winning levels 2, 7, 12 and so on asks for a rating, until the player has given one.
constexpr int kFirstRateLevel = 2;
constexpr int kRateEvery = 5;

/// The pieces are away for this many frames, so that a restart is seen to happen.
constexpr int kRestartFrames = 2;

} // namespace

void GameController::Start() {
    CheckRetention();
    InputManager::OnTouchDown.Add({this, &GameController::OnTouchDown});
    detector->onBarCrossed.Add({this, &GameController::OnBarDetected});
    EventBus::Register(EventId::ActivateBooster, {this, &GameController::OnBoosterActivated});
    levelRendererUi->Init();
    Extensions::StartDelayMethod(*this, kFirstLoadDelay,
                                 [this] { LoadLevel(DBController::Instance()->CurrentLevel()); });
}

void GameController::LoadLevel(int targetLevel) {
    // Neither the last level's countdown nor its restart outlives it.
    StopAllRoutines();
    _isRestartPending = false;
    // Makes stale whatever ForThisLoad wrapped before: its saved count no longer matches.
    ++_loadCount;

    _gameState = ::GameState::SetUp;
    if (std::optional<::LevelData> data = ReadLevel(targetLevel)) {
        levelData = std::move(*data);
        LoadLevel();
    }
}

// Only a missing file leads to level 1, and the saved progress then moves there too. A file that
// is there but refused gives no level instead of a fallback.
std::optional<LevelData> GameController::ReadLevel(int targetLevel) {
    const engine::Resources& resources = engine::Resources::Instance();
    _level = targetLevel;
    std::optional<std::string> text = resources.LoadText(LevelResourceName(_level));
    if (!text) {
        text = resources.LoadText(LevelResourceName(1));
        if (!text) {
            engine::LogError("{} is missing: there is no level to play", LevelResourceName(1));
            return std::nullopt;
        }
        _level = 1;
        DBController::Instance()->SetCurrentLevel(1);
    }
    try {
        return ParseLevel(*text);
    } catch (const engine::JsonError& error) {
        engine::LogError("{} cannot be played: {}", LevelResourceName(_level), error.what());
        return std::nullopt;
    }
}

void GameController::LoadLevel() {
    screwChanged.Clear();
    ClearPieces();
    BuildPieces();

    timeHolder->SetActive(levelData.time > 0);
    if (levelData.time > 0) {
        ShowTime(levelData.time);
        StartRoutine(StartCountingDown(levelData.time));
    }
    levelRendererUi->RenderLevel(levelData);
    EventBus::Push(EventId::StartLevel, _level);
    windSimulator->ChangeWindDirection(levelData.windDir);
    tutorialController->CheckTutorial(_level);
    uiController->StartGame(_level);
    LevelReports::Started(_level);

    _startTime = engine::Clock::Instance().LocalNow();
    _gameState = ::GameState::Playing;
}

// Time runs off in steps of 0.1 s, and just while the state is Playing. Rounding up keeps a second
// on display until it is used up: with 89.9 s left of 90 the text is still 01:30, and 00:00 shows
// only once nothing remains.
engine::Routine GameController::StartCountingDown(int time) {
    auto timeRemain = static_cast<float>(time);
    while (timeRemain > 0) {
        if (_gameState == ::GameState::Playing) {
            timeRemain -= kCountdownTick.count();
            ShowTime(static_cast<int>(std::ceil(timeRemain)));
        }
        co_await engine::WaitForSeconds(kCountdownTick);
    }
    LoseLevel();
}

void GameController::ShowTime(int time) const {
    timeText->text = GetTimeFromSeconds(time);
}

// Minutes are not wrapped into hours: 75 gives 01:15 and 3661 gives 61:01.
std::string GameController::GetTimeFromSeconds(int time) {
    return fmt::format("{:02}:{:02}", time / 60, time % 60);
}

void GameController::OnBarDetected(engine::GameObject& barObject) {
    const PlayBar* bar = FindBar(barObject);
    if (bar == nullptr) {
        return;
    }
    // The bar goes even when the state forbids a win, for instance after a loss. ExtendTime relies
    // on this when it looks for an empty list.
    std::erase(_barList, bar);
    if (IsInPlay() && _barList.empty()) {
        WinLevel();
    }
}

void GameController::RemoveBar(const PlayBar& bar) {
    std::erase(_barList, &bar);
    if (_barList.empty()) {
        _gameState = ::GameState::Complete;
        OpenWinUI();
    }
}

void GameController::WinLevel() {
    StopAllRoutines();
    LevelReports::Won(_level, engine::Clock::Instance().LocalNow() - _startTime);
    _gameState = ::GameState::Complete;
    // The rating popup takes the place of the interstitial, so a win brings one of them at most.
    // Level 7 leaves 2 when divided by 5 and may ask; level 8 leaves 3 and does not.
    if (_level % kRateEvery == kFirstRateLevel && !DBController::Instance()->HasRated()) {
        uiController->OpenRate(ForThisLoad([this] { OpenWinUI(); }));
    } else {
        AfterInterstitial("win", [this] { OpenWinUI(); });
    }
}

void GameController::OpenWinUI() const {
    uiController->ShowWinUI(_level, coinRewardAmount->ForLevel(_level));
}

void GameController::NextLevel() {
    DBController& progress = *DBController::Instance();
    progress.SetCurrentLevel(engine::SaturatedSum(progress.CurrentLevel(), 1));
    LoadLevel(progress.CurrentLevel());
}

void GameController::LoseLevel() {
    // RemoveBar completes a level without stopping the countdown, so the routine can still arrive
    // here after the win.
    if (_gameState != ::GameState::Playing) {
        return;
    }
    // Taken now for the later report, so that time spent on the lose panel is not counted.
    _loseTime = engine::Clock::Instance().LocalNow() - _startTime;
    _gameState = ::GameState::Lose;
    uiController->ShowLoseUI();
}

void GameController::ExtendTime() {
    // The reward of an ad may come twice, or after the player has chosen to retry.
    if (_gameState != ::GameState::Lose || _isRestartPending) {
        return;
    }
    StartRoutine(StartCountingDown(kExtraSeconds));
    _gameState = ::GameState::Playing;
    // The last bar may have fallen while the level counted as lost, and no further crossing would
    // come to win it.
    if (_barList.empty()) {
        WinLevel();
    }
}

void GameController::RetryLevel() {
    // A second press before the restart must not count the same loss twice.
    if (_isRestartPending) {
        return;
    }
    engine::Preferences& store = engine::ObscuredPreferences::Instance();
    const std::string key = fmt::format("level_{}_failCount", _level);
    const int failCount = engine::SaturatedSum(store.GetInt(key), 1);
    store.SetInt(key, failCount);
    LevelReports::Failed(_level, _loseTime, failCount);
    RestartLevel();
}

void GameController::RestartLevel() {
    // Before the first load there is no level, and asking for level 0 would start the game over.
    if (_isRestartPending || _loadCount == 0) {
        return;
    }
    // The countdown looks at _gameState alone, which a pending restart may leave at Playing; left
    // running, it could lose the level behind the ad.
    StopAllRoutines();
    _isRestartPending = true;
    AfterInterstitial("restart", [this] { Restart(); });
}

void GameController::Restart() {
    ClearPieces();
    Extensions::DelayMethodAfterFrame(*this, kRestartFrames, [this] { LoadLevel(_level); });
}

void GameController::AfterInterstitial(const std::string& location, engine::Action next) const {
    const engine::Action resume = ForThisLoad(std::move(next));
    if (_level <= 1 || !AdsManager::Instance()->ShowInterstitialAds(location, "", resume, resume)) {
        resume();
    }
}

engine::Action GameController::ForThisLoad(engine::Action action) const {
    return [self = engine::Ref<const GameController>(this), load = _loadCount, action = std::move(action)] {
        // With load 3 saved and load 4 begun, the counts differ and the action is dropped. Within
        // one load it runs each time it is called.
        if (self && self->_loadCount == load) {
            action();
        }
    };
}
