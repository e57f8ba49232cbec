#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/latch.h"
#include "gameplay/boosters/boosters.h"
#include "reliability/soak.h"
#include "support/puzzle_driver.h"

namespace soak {

/// Does at random whatever a player, the window and the ad network can do, and fails the test when the game
/// breaks one of its promises.
class RandomPlayer {
public:
    /// The game must have reached its game scene.
    explicit RandomPlayer(support::PuzzleDriver& game);

    /// Ends with `ProveItGoesOn`, as does every stretch of some thousand frames on the way.
    void Play(std::uint64_t frames);

    int Wins() const { return _wins; }

private:
    /// A screw that stands in a hole of a bar.
    struct Pin {
        const PlayBar* bar;
        glm::vec2 barHole;
        int boardHole;

        float Gap() const;
    };

    void Act();
    void Wait(int frames);

    // The player.
    void MoveAScrew();
    void TapAHole();
    void TapAnywhere();
    void ClickAControl();
    void BlowUpBars();
    void JumpToALevel();
    void RefillOrEmptyThePurse();

    // The world around the game.
    void TogglePause();
    void ToggleFocus();
    void Resize();
    void JumpTheClock();
    void ChangeTheAdNetwork();
    void ScheduleLateAds();
    void ScheduleLateAd(services::FullScreenAdEvents& events, const engine::Event<>* reward);

    // The promises.
    void OnCoins(int coins);
    void WatchTheBoosters();
    void OnBoostersBought();
    static std::vector<Pin> FindPins();
    void CheckPins() const;
    void CheckStockAndLog();

    /// Lets the world calm down, closes whatever is open, and requires a level in which a screw can be
    /// lifted.
    void ProveItGoesOn();
    bool DismissSomething();
    bool LiftsAScrewAfterAReplay();

    support::PuzzleDriver& _game;
    Dice _dice;
    engine::Hold _pause;

    std::multimap<std::uint64_t, engine::Action> _lateAdEvents; ///< By the frame in which they are due.
    int _interstitialShows = 0;
    int _rewardedShows = 0;

    std::vector<Pin> _pins;
    int _coins = 0;
    bool _isFillingThePurse = false;
    bool _isLevelPaid = false;
    bool _isDayPaid = false;
    std::map<BoosterType, int> _boosters; ///< As the purchases and uses so far leave them.
    bool _isShopSettled = true;           ///< Whether the shop has paid, or been closed, since it was shown.
    int _rewardedShowsBeforeShop = 0;
    int _wins = 0;

    /// The owner of this player's listeners.
    struct Presence : engine::Object {
    } _presence;
};

} // namespace soak
