/*
 * Plays the game at random and checks after every action that its rules still hold. Play repeats
 * one round: Act does something random, FindPins notes which screws hold which bars, Wait runs
 * some frames, then CheckPins and CheckStockAndLog look for damage; between stretches
 * ProveItGoesOn requires a playable level. Coins and boosters are judged as they change, by
 * listeners that compare them with the player's own books, _coins and _boosters. The events of
 * late ads lie in _lateAdEvents until Wait raises them, so they come only while Wait runs.
 */
#include "reliability/random_player.h"

#include <array>
#include <vector>

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "core/event_bus.h"
#include "data/db_controller.h"
#include "engine/base/enum_name.h"
#include "engine/platform/screen.h"
#include "engine/render/snapshot.h"
#include "engine/scene/time.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/coin_reward_amount.h"
#include "gameplay/pieces/play_bar.h"
#include "support/ui_driver.h"
#include "ui/ui_controller.h"

namespace soak {
namespace {

using namespace std::chrono_literals;
using support::AdPlay;

// The time spent in a proof counts as play too, so 15'000 frames hold at most five proofs.
constexpr std::uint64_t kFramesBetweenProofs = 3000;

GameController& Puzzle() {
    return support::PuzzleDriver::Puzzle();
}

int HoleCount() {
    return static_cast<int>(Puzzle().LevelData().board.holes.size());
}

std::uint64_t Frame() {
    return engine::Time::Instance().Frame();
}

/// Raises `onShown` each time its object is shown.
class ShowingWatch final : public engine::Component {
public:
    engine::Event<> onShown;

private:
    void OnEnable() override { onShown.Raise(); }
};

// Holds an entry for every enumerator, also for a count of 0, so that two stocks can be compared
// as whole maps.
std::map<BoosterType, int> BoosterStock() {
    std::map<BoosterType, int> stock;
    engine::ForEachEnumerator<BoosterType>(
        [&](std::string_view /*name*/, BoosterType type) { stock[type] = BoosterCount(type); });
    return stock;
}

/// The middle of every control that a finger can reach.
std::vector<glm::vec2> ReachableControls() {
    std::vector<glm::vec2> places;
    for (const engine::GameObject* object : engine::World::Instance().ActiveObjects()) {
        if (const auto* control = object->FindComponent<engine::Control>()) {
            const glm::vec2 middle = object->GetComponent<engine::RectTransform>().WorldCentre();
            // A control that lies under another one is not what the router finds at its middle,
            // and is left out.
            if (engine::PointerRouter::Instance().ControlAt(middle) == control) {
                places.push_back(middle);
            }
        }
    }
    return places;
}

} // namespace

RandomPlayer::RandomPlayer(support::PuzzleDriver& game)
    : _game(game), _coins(DBController::Instance()->Coin()), _boosters(BoosterStock()) {
    game.audio.recording = false;
    DBController::Instance()->OnCoinUpdated.Add({_presence, [this](int coins) { OnCoins(coins); }});
    // The new level may pay its own prize. The pins must go, because they point to bars of the
    // level before, which CheckPins would otherwise follow.
    EventBus::Register(EventId::StartLevel, {_presence, [this](const std::any&) {
                                                 _isLevelPaid = false;
                                                 _isShopSettled = true;
                                                 _pins.clear();
                                             }});
    WatchTheBoosters();
}

void RandomPlayer::WatchTheBoosters() {
    EventBus::Register(EventId::UpdateBooster, {_presence, [this](const std::any&) { OnBoostersBought(); }});
    // After the booster button's own listener, which takes the booster away.
    EventBus::Register(EventId::DeActivateBooster,
                       {_presence, [this](const std::any& payload) {
                            // The cast throws unless the payload is exactly this pair. A booster
                            // that was put away unused stays in the books.
                            const auto [type, wasUsed] = std::any_cast<std::pair<BoosterType, bool>>(payload);
                            if (wasUsed) {
                                --_boosters[type];
                            }
                        }});

    UIController& screens = *Puzzle().uiController;
    screens.closeBooster->onClick.Add({_presence, [this] { _isShopSettled = true; }});
    // Each showing of the shop opens a new offer. The count of rewarded ads at that moment lets
    // OnBoostersBought tell whether an ad began since.
    screens.boosterHolder->AddComponent<ShowingWatch>().onShown.Add(
        {_presence, [this] {
             _isShopSettled = false;
             _rewardedShowsBeforeShop = _game.fakes.mediation.rewardedAd.shows;
         }});
}

void RandomPlayer::Play(std::uint64_t frames) {
    const std::uint64_t end = Frame() + frames;
    while (Frame() < end && !testing::Test::HasFailure()) {
        const std::uint64_t proof = std::min(end, Frame() + kFramesBetweenProofs);
        while (Frame() < proof && !testing::Test::HasFailure()) {
            Act();
            // The pins are taken after the action and before the frames, so that only what happens
            // during the wait is judged. Two waits in three last 0 to 2 frames, the others up to
            // 49.
            _pins = FindPins();
            Wait(_dice.OneIn(3) ? _dice.Below(50) : _dice.Below(3));
            CheckPins();
            CheckStockAndLog();
        }
        engine::TakeSnapshot();
        ProveItGoesOn();
    }
}

// Picks an action evenly, then keeps it with a chance of its weight in 40, or else picks again.
// The weights add up to 139, so MoveAScrew comes up in 40 of 139 actions and JumpToALevel in 1. A
// weight above kHeaviest would count as no more than kHeaviest.
void RandomPlayer::Act() {
    static constexpr std::pair<int, void (RandomPlayer::*)()> kWeightedActions[] = {
        {40, &RandomPlayer::MoveAScrew},           {20, &RandomPlayer::TapAHole},
        {15, &RandomPlayer::TapAnywhere},          {25, &RandomPlayer::ClickAControl},
        {15, &RandomPlayer::BlowUpBars},           {1, &RandomPlayer::JumpToALevel},
        {2, &RandomPlayer::RefillOrEmptyThePurse}, {5, &RandomPlayer::TogglePause},
        {3, &RandomPlayer::ToggleFocus},           {3, &RandomPlayer::Resize},
        {5, &RandomPlayer::JumpTheClock},          {5, &RandomPlayer::ChangeTheAdNetwork},
    };
    constexpr int kHeaviest = 40;
    while (true) {
        if (const auto& [weight, action] = _dice.Pick(kWeightedActions); _dice.Below(kHeaviest) < weight) {
            (this->*action)();
            return;
        }
    }
}

// Goes round once more than it runs frames, so that ad events that are due are raised before the
// first frame and after the last, even when `frames` is 0.
void RandomPlayer::Wait(int frames) {
    for (int frame = 0; frame <= frames; ++frame) {
        ScheduleLateAds();
        while (!_lateAdEvents.empty() && _lateAdEvents.begin()->first <= Frame()) {
            // The event is taken out of the map before it runs, so its handler may change the map.
            // The extracted node lives until the call returns.
            _lateAdEvents.extract(_lateAdEvents.begin()).mapped()();
        }
        if (frame < frames) {
            _game.RunFrames();
        }
    }
}

void RandomPlayer::MoveAScrew() {
    std::vector<int> full;
    std::vector<int> free;
    for (int hole = 0; hole < HoleCount(); ++hole) {
        if (Puzzle().ScrewInHole(hole) != nullptr) {
            full.push_back(hole);
        } else if (!Puzzle().IsHoleCovered(hole)) {
            free.push_back(hole);
        }
    }
    // Pick cannot choose from an empty list, as Below would divide by zero.
    if (!full.empty() && !free.empty()) {
        // Either tap may land on a popup and end the level, so both places are taken beforehand.
        for (const glm::vec2 place :
             {Puzzle().HolePoint(_dice.Pick(full)), Puzzle().HolePoint(_dice.Pick(free))}) {
            _game.Tap(place);
        }
    }
}

void RandomPlayer::TapAHole() {
    _game.TapHole(_dice.Below(HoleCount()));
}

void RandomPlayer::TapAnywhere() {
    _game.Tap({_dice.Between(-7, 7), _dice.Between(-12, 12)}, _dice.OneIn(5) ? 1 : 0);
}

void RandomPlayer::ClickAControl() {
    // A hasty player clicks twice, or hits two buttons of a panel before it has gone.
    const std::vector<glm::vec2> places = ReachableControls();
    // The places are not looked up again, so a second tap may hit whatever the first one has
    // brought up.
    for (int clicks = _dice.OneIn(3) ? 2 : 1; clicks > 0 && !places.empty(); --clicks) {
        _game.Tap(_dice.Pick(places));
    }
}

/// Stands in for skill: random moves alone hardly ever win.
void RandomPlayer::BlowUpBars() {
    const auto& bars = Puzzle().BarList();
    // The list is looked at before each pick, since the picks before may have emptied it. Half the
    // calls make up to 60 picks, which can clear a level.
    for (int count = _dice.OneIn(2) ? 60 : 1; count > 0 && !bars.empty(); --count) {
        Puzzle().RemoveScrewsOfBar(_dice.Pick(bars)->Owner());
    }
}

void RandomPlayer::JumpToALevel() {
    if (Puzzle().GameState() == GameState::Playing && support::IsClickable("Replay")) {
        // Levels count from 1 and Below from 0: a table of 30 amounts gives the levels 1 to 30.
        _game.LoadLevel(1 + _dice.Below(Puzzle().coinRewardAmount->amount.size()));
    }
}

void RandomPlayer::RefillOrEmptyThePurse() {
    // While the flag is up, OnCoins takes the new amount into its books without asking for a win.
    // That works only as long as the coin listeners run inside SetCoin.
    _isFillingThePurse = true;
    DBController::Instance()->SetCoin(_dice.Below(7000));
    _isFillingThePurse = false;
}

void RandomPlayer::TogglePause() {
    // Three times in four this lets go of any hold from before, so that pauses end by themselves
    // in later rounds.
    _pause = _dice.OneIn(4) ? engine::Application::Instance().HoldPaused() : nullptr;
}

void RandomPlayer::ToggleFocus() {
    engine::Application::Instance().SetFocused(_dice.OneIn(2));
}

void RandomPlayer::Resize() {
    // Either side may come out as 0. The dice are rolled even when the default size is then used.
    const glm::ivec2 size{_dice.Below(1400), _dice.Below(1400)};
    engine::Screen::Instance().SetSize(_dice.OneIn(2) ? engine::Screen::kDefaultSize : size);
}

void RandomPlayer::JumpTheClock() {
    // The 45 seconds stand in the list twice, for a chance of 2 in 7. The clock may also go back,
    // by up to 4000 days.
    constexpr std::array<std::chrono::seconds, 7> kJumps{45s, 45s, 25h, -25h, -1h, 24h * 4000, -24h * 4000};
    if (_dice.OneIn(3)) {
        _game.clock.Advance(std::chrono::seconds(_dice.Below(100)));
    } else {
        _game.clock.SetLocalNow(_game.clock.LocalNow() + _dice.Pick(kJumps));
    }
}

void RandomPlayer::ChangeTheAdNetwork() {
    constexpr std::array kPlays{AdPlay::Watched, AdPlay::Skipped, AdPlay::FailsToShow, AdPlay::Manual};
    if (_game.useLocalServices) {
        return;
    }
    support::FakeAdMediation& ads = _game.fakes.mediation;
    auto& slot = _dice.OneIn(2) ? ads.interstitialAd : ads.rewardedAd;
    slot.play = _dice.Pick(kPlays);
    // An empty answer means that the ad has loaded; one load in four fails.
    slot.load.WillAnswer(_dice.OneIn(4) ? services::MaybeError({3, "no fill"}) : std::nullopt);
    _game.fakes.appOpenAds.play = _dice.OneIn(3) ? AdPlay::FailsToShow : AdPlay::Watched;
}

void RandomPlayer::ScheduleLateAds() {
    support::FakeAdMediation& ads = _game.fakes.mediation;
    const auto hasBegun = [](const support::FakeAdMediation::Slot& slot, int& seen) {
        // The exchange must come first: it notes the count of shows whatever the mode is. If an ad
        // was shown as Watched, its count is already noted when the slot turns to Manual, and the
        // old show is not taken for a new one. With 2 seen and 3 shows it stores 3 and reports a
        // start, and the next call finds 3 and 3.
        return std::exchange(seen, slot.shows) != slot.shows && slot.play == AdPlay::Manual;
    };
    if (hasBegun(ads.interstitialAd, _interstitialShows)) {
        ScheduleLateAd(ads.interstitial, nullptr);
    }
    if (hasBegun(ads.rewardedAd, _rewardedShows)) {
        ScheduleLateAd(ads.rewarded, &ads.rewarded.onRewarded);
    }
}

/// The reward may never come, or come twice, or after the ad has closed.
void RandomPlayer::ScheduleLateAd(services::FullScreenAdEvents& events, const engine::Event<>* reward) {
    // An ad opens 0 to 149 frames from now and closes 0 to 149 frames after that, so it is over
    // within 298 frames. The stored actions refer to `events` and `reward`, which must outlive
    // them.
    const std::uint64_t start = Frame() + _dice.Below(150);
    if (_dice.OneIn(4)) {
        _lateAdEvents.emplace(start, [&events] { events.onShowFailed.Raise({9, "timed out"}); });
        return;
    }
    // Entries with the same frame keep the order in which they were added. Opening goes in first,
    // so it precedes the closing and the rewards even when their delay is 0.
    _lateAdEvents.emplace(start, [&events] { events.onOpened.Raise(); });
    _lateAdEvents.emplace(start + _dice.Below(150), [&events] { events.onClosed.Raise(); });
    for (int count = reward != nullptr ? _dice.Below(3) : 0; count > 0; --count) {
        _lateAdEvents.emplace(start + _dice.Below(150), [reward] { reward->Raise(); });
    }
}

void RandomPlayer::OnCoins(int coins) {
    // The books are brought up to date before any return, so that the next gain is counted from
    // the right amount. The wider type keeps the subtraction from overflowing.
    const std::int64_t gain = std::int64_t{coins} - std::exchange(_coins, coins);
    if (gain <= 0 || _isFillingThePurse) {
        return;
    }
    if (support::IsShown("Daily")) {
        // Nothing lowers this flag again, so one player accepts a single gift, however far the
        // clock jumps.
        EXPECT_FALSE(std::exchange(_isDayPaid, true)) << "the daily gift was paid twice";
        return;
    }
    const int prize = Puzzle().coinRewardAmount->ForLevel(Puzzle().Level());
    EXPECT_EQ(Puzzle().GameState(), GameState::Complete) << gain << " coins were paid for no win";
    // A win pays the prize or three times the prize: for a prize of 10, a gain of 10 or 30 passes
    // and 20 fails.
    EXPECT_THAT(gain, testing::AnyOf(prize, 3 * prize));
    EXPECT_FALSE(std::exchange(_isLevelPaid, true)) << "a win was paid twice";
    ++_wins;
}

/// A purchase adds one bundle of one booster, in a shop that is shown and has neither paid nor been closed
/// since; a bundle for an ad needs an ad that began there.
void RandomPlayer::OnBoostersBought() {
    std::map<BoosterType, int> gains = BoosterStock();
    for (auto& [type, count] : gains) {
        // Turns the stock into the gain and updates the books in one step: with 5 in stock and 2
        // in the books, the books become 5 and the gain 3.
        count -= std::exchange(_boosters[type], count);
    }
    // Without the types that did not change, the single pair expected below means that exactly one
    // type has grown.
    std::erase_if(gains, [](const auto& gain) { return gain.second == 0; });
    const auto bundle = testing::AnyOf(UIController::kBoostersForAd, UIController::kBoostersForCoins);
    EXPECT_THAT(gains, testing::ElementsAre(testing::Pair(testing::_, bundle)));
    EXPECT_TRUE(support::IsShown("Shop")) << "boosters were paid outside the shop";
    EXPECT_FALSE(std::exchange(_isShopSettled, true))
        << "boosters were paid twice, or after the offer was closed";
    // The size of the bundle alone tells an ad from a purchase with coins. The game's own services
    // do not count their shows in the fake, so they are left out of the check.
    const bool isForAnAd = gains.size() == 1 && gains.begin()->second == UIController::kBoostersForAd;
    if (isForAnAd && !_game.useLocalServices) {
        EXPECT_GT(_game.fakes.mediation.rewardedAd.shows, _rewardedShowsBeforeShop)
            << "a booster was paid for an ad that the shop did not show";
    }
}

// Measured anew on each call from where the bar is now, so a stored pin shows how far its bar has
// moved since.
float RandomPlayer::Pin::Gap() const {
    return glm::distance(bar->Owner().TransformPoint(barHole), Puzzle().HolePoint(boardHole));
}

std::vector<RandomPlayer::Pin> RandomPlayer::FindPins() {
    std::vector<Pin> pins;
    for (int hole = 0; hole < HoleCount(); ++hole) {
        if (Puzzle().ScrewInHole(hole) == nullptr) {
            continue;
        }
        for (const auto& bar : Puzzle().BarList()) {
            // A bar that a bomb blew free passes the screws on its way down.
            if (bar->IsFallingClear()) {
                continue;
            }
            for (const glm::vec2 barHole : bar->Holes()) {
                // A pin must fit within a quarter of the hole's radius to be noted, but CheckPins
                // lets it drift up to the whole radius. A bar may thus swing and settle a little,
                // while a hole that is merely near a screw is not taken for a pin.
                if (const Pin pin{bar.Get(), barHole, hole}; pin.Gap() < PlayBar::HoleRadius / 4) {
                    pins.push_back(pin);
                }
            }
        }
    }
    return pins;
}

void RandomPlayer::CheckPins() const {
    for (const Pin& pin : _pins) {
        // A screw that has left its hole holds nothing, so its pin is not measured.
        EXPECT_TRUE(Puzzle().ScrewInHole(pin.boardHole) == nullptr || pin.Gap() < PlayBar::HoleRadius)
            << "a bar of level " << Puzzle().Level() << " came off the screw in hole " << pin.boardHole;
    }
}

void RandomPlayer::CheckStockAndLog() {
    const DBController& progress = *DBController::Instance();
    EXPECT_GE(progress.Coin(), 0);
    EXPECT_GE(progress.BombBoostCount(), 0);
    EXPECT_GE(progress.ScrewDriverBoostCount(), 0);
    // Both listeners keep the books, so a change of stock that raised neither event shows up here
    // as a difference.
    EXPECT_EQ(BoosterStock(), _boosters) << "boosters came or went with neither a purchase nor a use";
    EXPECT_THAT(_game.log.Errors(), testing::IsEmpty()) << "in frame " << Frame();
    // Each round judges only the errors that were logged since the round before.
    _game.log.Clear();
}

void RandomPlayer::ProveItGoesOn() {
    // Each attempt waits 20 frames, so there are at least 800 for popups and late ads to finish,
    // well beyond the 298 that one late ad can take.
    constexpr int kPatience = 40;
    // LiftsAScrewAfterAReplay refuses while the game is paused, so the hold must go first.
    _pause.reset();
    engine::Screen::Instance().SetSize(engine::Screen::kDefaultSize);
    for (int attempt = 0; attempt < kPatience; ++attempt) {
        Wait(20);
        // The order matters: a popup is closed before anything else, and a screw is tried only
        // when nothing was left to close and no ad event is still to come.
        if (!DismissSomething() && _lateAdEvents.empty() && LiftsAScrewAfterAReplay()) {
            return;
        }
    }
    std::string shown;
    for (const engine::GameObject* object : engine::World::Instance().ActiveObjects()) {
        shown += object->FindComponent<engine::Control>() != nullptr ? object->Name() + " " : "";
    }
    ADD_FAILURE() << "The player is stuck in frame " << Frame() << " in the state "
                  << static_cast<int>(Puzzle().GameState()) << " with the controls " << shown;
}

bool RandomPlayer::DismissSomething() {
    for (const char* button : {"Close", "OK", "Later", "Claim", "Retry", "Cancel", "Collect"}) {
        for (const engine::GameObject* object : engine::World::Instance().ActiveObjects()) {
            if (object->Name() != button) {
                continue;
            }
            const glm::vec2 middle = object->GetComponent<engine::RectTransform>().WorldCentre();
            const engine::Control* reached = engine::PointerRouter::Instance().ControlAt(middle);
            // Only a button that a tap would really reach counts, not one that is covered.
            if (reached != nullptr && &reached->Owner() == object) {
                _game.Tap(middle);
                // One tap ends the call, because it may change the set of objects that the loops
                // walk through. What is still open is left to the next attempt.
                return true;
            }
        }
    }
    return false;
}

bool RandomPlayer::LiftsAScrewAfterAReplay() {
    // With 5 bars in the level's data and 4 on the board the level is no longer fresh, and the
    // loop below gives way to a replay.
    const auto isFresh = [] { return Puzzle().BarList().size() == Puzzle().LevelData().bars.size(); };
    // A level that has been won or lost must go on by its own panel.
    if (Puzzle().GameState() != GameState::Playing || !support::IsClickable("Replay") ||
        engine::Time::Instance().Scale() != 1 || engine::Application::Instance().IsPaused()) {
        return false;
    }
    for (int hole = 0; hole < HoleCount() && isFresh(); ++hole) {
        // A tap on an empty hole could open a rewarded ad, which takes all input until it is dismissed.
        if (Puzzle().ScrewInHole(hole) == nullptr) {
            continue;
        }
        const Screw* before = Puzzle().HeldScrew();
        _game.TapHole(hole);
        // Any change of the held screw will do as proof that the board still answers to taps.
        if (Puzzle().HeldScrew() != before) {
            return true;
        }
    }
    // The replay only prepares the level. The proof is left to a later attempt, after more frames
    // have run.
    support::Click(_game, "Replay");
    return false;
}

} // namespace soak
