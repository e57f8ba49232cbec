#pragma once

#include <any>
#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/scene_singleton.h"
#include "engine/base/clock.h"
#include "engine/base/event.h"
#include "gameplay/level_data.h"

namespace engine {
class Text;
}

class BarDetector;
class BoosterController;
class LevelRendererUI;
class PlayBar;
class Poolable;
class RewardedHole;
class Screw;
class TutorialController;
class UIController;
class WindSimulator;
struct CoinRewardAmount;
struct WorldTouch;

/// Nothing enters `Pause`: the game pauses through the time scale.
enum class GameState { SetUp, Playing, Pause, Complete, Lose };

/// A locked board hole and the lock that sits on it.
struct LockedHoleInfo {
    int holeIndex = 0;
    engine::Ref<Poolable> refObject;
};

/// Owns the level being played. Its three jobs each have a source file:
///
/// - game_controller.cpp: the course of a level, from the load to the win, the loss or the restart;
/// - game_controller_pieces.cpp: building a level from pooled pieces, and keeping track of them;
/// - game_controller_taps.cpp: what a tap does.
class GameController : public Tornivo::Utilities::Singleton<GameController> {
public:
    std::shared_ptr<const CoinRewardAmount> coinRewardAmount;
    engine::Ref<BarDetector> detector;
    engine::Ref<WindSimulator> windSimulator;
    engine::Ref<LevelRendererUI> levelRendererUi;
    engine::Ref<UIController> uiController;
    engine::Ref<BoosterController> boosterController;
    engine::Ref<TutorialController> tutorialController;

    /// The countdown's display, active on timed levels only.
    engine::Ref<engine::GameObject> timeHolder;
    engine::Ref<engine::Text> timeText;

    const engine::Ref<UIController>& UiController() const { return uiController; }

    /// Raised after a held screw went into another hole. Each load removes the listeners.
    engine::Event<> screwChanged;

    /// @name The course of a level.
    /// @{

    /// 0 before the first load.
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }

    ::GameState GameState() const { return _gameState; }
    void SetGameState(::GameState state) { _gameState = state; }

    const ::LevelData& LevelData() const { return levelData; }

    /// A level without a file starts the game over at level 1. A faulty file is logged, and leaves the state
    /// at `SetUp`.
    void LoadLevel(int targetLevel);

    /// Saves the progress and loads the next level.
    void NextLevel();

    /// Plays the level again, after an interstitial if one is due. Until then taps, wins and further restarts
    /// are ignored.
    void RestartLevel();

    /// Counts and reports a lost level, and restarts it.
    void RetryLevel();

    /// Gives a lost level 60 more seconds.
    void ExtendTime();

    /// Minutes and seconds, as in "01:30".
    static std::string GetTimeFromSeconds(int time);

    /// Counts the player's return visits; defined with the daily reward, in ui/daily/retention.cpp.
    static void CheckRetention();

    /// @}
    /// @name The pieces.
    /// @{

    /// None before the first load.
    const engine::Ref<PlayBar>& Board() const { return _board; }

    /// The bars still in play, in the order of the level file.
    const std::vector<engine::Ref<PlayBar>>& BarList() const { return _barList; }

    /// Where a board hole lies in the world.
    glm::vec2 HolePoint(int index) const;

    /// The screw of a board hole, or null. A held screw belongs to the hole it was lifted from.
    Screw* ScrewInHole(int index) const;

    /// Null when none is lifted.
    Screw* HeldScrew() const { return _pickingScrewUp ? _pickedUpScrew.Get() : nullptr; }

    bool IsHoleLocked(int index) const;

    /// Whether any bar in play is in the way of a screw.
    bool IsHoleCovered(int index) const;

    /// While a screw is held, whether the hole is unlocked and empty; otherwise, whether it is unlocked and
    /// has a screw.
    bool IsHoleIndexAvailable(int index) const;

    /// Blows up a bar in play: every screw that stands in one of its holes is removed.
    void RemoveScrewsOfBar(const engine::GameObject& barObject);

    /// Removes the lock of the board hole `screwIndex`.
    void UnlockScrew(int screwIndex);

    /// Two bars in play ring once as they meet, and again only after they have parted.
    void BarCollide(const PlayBar& playBar, const engine::GameObject& other);
    void BarUnCollide(const PlayBar& playBar, const engine::GameObject& other);

    /// Takes a bar out of play. After the last one the win panel opens, with no report and no ad.
    void RemoveBar(const PlayBar& bar);

    /// @}

private:
    struct SeatedScrew {
        engine::Ref<Screw> screw;
        int hole = 0;
    };

    using BarPair = std::pair<const PlayBar*, const PlayBar*>;

    // The course of a level.
    void Start() override;
    std::optional<::LevelData> ReadLevel(int targetLevel);
    void LoadLevel();
    engine::Routine StartCountingDown(int time);
    void ShowTime(int time) const;
    void OnBarDetected(engine::GameObject& barObject);
    bool IsInPlay() const { return _gameState == ::GameState::Playing && !_isRestartPending; }
    void WinLevel();
    void OpenWinUI() const;
    void LoseLevel();
    void Restart();
    /// Runs `next` as an interstitial opens or fails, or at once when none is due.
    void AfterInterstitial(const std::string& location, engine::Action next) const;
    /// `action` for an ad or a popup to run later. It does nothing once another load has begun.
    engine::Action ForThisLoad(engine::Action action) const;

    // The pieces.
    void ClearPieces();
    void BuildPieces();
    static PlayBar* InitiateBar(const BarData& data);
    void PlaceScrews();
    void PlaceLocks();
    void PlaceBombs() const;
    void PlaceRewardedHoles();
    PlayBar* FindBar(const engine::GameObject& object) const;
    std::optional<BarPair> PairInPlay(const PlayBar& playBar, const engine::GameObject& other) const;
    static bool IsScrewMatchHolePos(const Screw& screw, glm::vec2 holePos);
    void RemoveScrew(Screw& screw);

    // Taps.
    void OnTouchDown(std::span<const WorldTouch> touches);
    void OnBoosterActivated(const std::any& payload);
    void UnlockHole(int holeId);
    /// These two answer whether there was anything to use the booster on.
    bool UseBomb(glm::vec2 tap);
    bool UseScrewDriver(glm::vec2 tap);
    void PlaceScrew(glm::vec2 tap);
    std::optional<int> HoleNear(glm::vec2 tap) const;
    Screw* MovableScrewAt(glm::vec2 tap) const;
    void Lift(Screw& screw);
    void PutDown();

    int _level = 0;
    ::LevelData levelData;
    ::GameState _gameState = ::GameState::SetUp;
    bool _isRestartPending = false;
    int _loadCount = 0;
    engine::LocalTime _startTime;
    std::chrono::microseconds _loseTime{0};

    engine::Ref<PlayBar> _board;
    std::vector<engine::Ref<PlayBar>> _barList;
    std::vector<SeatedScrew> _currentScrews; ///< In the order of the level file, wherever they have moved.
    std::vector<LockedHoleInfo> _lockedHoles;
    std::vector<engine::Ref<RewardedHole>> _rewardedHoles;
    std::vector<BarPair> _collidePair;

    bool _pickingScrewUp = false;
    engine::Ref<Screw> _pickedUpScrew; ///< Means something only while `_pickingScrewUp`.
};
