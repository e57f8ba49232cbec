/*
 * Connects the HUD's buttons to the game and runs its popups and its win and lose panels. The
 * public methods fill in and show a panel, and the button handlers later act on what was stored
 * then, such as the booster's type and price or the coins won. Ad rewards go through an AdOffer,
 * which is closed on leaving the shop or the win panel and on retrying a level. Only the settings
 * popup stops game time, so each way of hiding it must start time again.
 */
#include "ui/ui_controller.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "ads/ads_manager.h"
#include "ads/advertisement_manager.h"
#include "core/button_clicks.h"
#include "core/event_bus.h"
#include "core/visibility.h"
#include "data/db_controller.h"
#include "engine/base/enum_name.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "engine/io/device.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "gameplay/game_controller.h"
#include "ui/coin_ledger.h"
#include "ui/sound/service_controller.h"

namespace {

using namespace std::chrono_literals;

/// Game time stands still while the settings are shown.
constexpr PopupStyle kSettingsStyle{.openTime = 0.5s, .closeEase = engine::Ease::Linear, .inRealTime = true};

constexpr std::array kCongratsMessages{"GOOD!",      "GREAT!",    "AMAZING!",
                                       "WONDERFUL!", "SPLENDID!", "PHENOMENON!"};

std::string LevelCaption(int level) {
    return fmt::format("Level {}", level);
}

// Sets the scale to 1, whatever it was before the settings stopped it.
void ResumeGameTime() {
    engine::Time::Instance().SetScale(1);
}

} // namespace

void UIController::Start() {
    WireButtons();
    _settings.Attach(*settingHolder, *settingPopup, kSettingsStyle);
    _notice.Attach(*noticeHolder, *noticePopup);
    _shop.Attach(*boosterHolder, *boosterPopup);
    _rate.Attach(*rateUsHolder, *rateUsPopup);
    Extension::Hide(*winHolder);
    Extension::Hide(*loseHolder);
}

void UIController::WireButtons() {
    const auto track = [this](const engine::Ref<engine::Button>& button, const char* name, auto handler) {
        Extension::AddListener(*button, {this, handler}, name);
    };
    track(replayButton, "replay", &UIController::OnReplayClicked);
    track(settingButton, "settings", &UIController::OnSettingClicked);
    track(closeSetting, "close_settings", &UIController::OnCloseSettingClicked);
    track(closeNotice, "close_notice", &UIController::OnCloseNoticeClicked);
    track(closeBooster, "close_booster_popup", &UIController::OnCloseBoosterClicked);
    track(claimCoin, "claim_coin", &UIController::OnClaimCoin);
    track(rewardCoin, "claim_triple", &UIController::OnClaimTripleCoin);
    track(extendTime, "lose_extend_time", &UIController::OnExtendTime);
    track(retry, "lose_retry", &UIController::OnAcceptLoseAndRetry);
    track(rateLater, "rate_later", &UIController::OnRateLater);
    track(rateNow, "rate_now", &UIController::OnRateNow);
    // Levels cannot be skipped: the click is only counted.
    Extension::AddListener(*skipLevelButton, engine::Action(), "skip_level");

    // These two handlers report their own events, which carry the booster's name, so no click name
    // is given here.
    ButtonCallBack::AddListener(*buyWithRewardAd, {this, &UIController::OnBuyBoosterWithAd});
    ButtonCallBack::AddListener(*buyWithCoin, {this, &UIController::OnBuyBoosterWithCoin});
}

void UIController::StartGame(int level) {
    levelText->text = LevelCaption(level);
    // Hiding at once takes no callback, unlike the close button's path, so time is resumed here.
    // The holder is tested because IsOpen is already false while the popup shrinks, and it is
    // tested before the popup is hidden.
    if (settingHolder->Active()) {
        ResumeGameTime();
    }
    _settings.HideAtOnce();
    _notice.HideAtOnce();
    _shop.HideAtOnce();
    _boosterOffer.Close();
}

void UIController::OnReplayClicked() {
    GameController::Instance()->RestartLevel();
}

void UIController::OnSettingClicked() {
    if (!_settings.IsOpen()) {
        _settings.Open();
        engine::Time::Instance().SetScale(0);
    }
}

void UIController::OnCloseSettingClicked() {
    if (_settings.IsOpen()) {
        // Time restarts from the callback, once the popup has closed, so the game does not run on
        // behind it.
        _settings.Close(ResumeGameTime);
    }
}

void UIController::OpenNotice(std::string message) {
    noticeMessage->text = std::move(message);
    _notice.Open();
}

void UIController::OnCloseNoticeClicked() {
    _notice.Close();
}

// The type and price are kept for the buy handlers, which act on the popup shown last. The
// enumerator's name reaches the player with an s added: Bomb gives "Get Bombs right now".
void UIController::GetBoosterPopup(BoosterType type, int coinPrice) {
    _currentType = type;
    _buyWithCoinPrice = coinPrice;
    const std::string name = engine::EnumName(type);
    boosterNameText->text = name;
    boosterMessage->text = fmt::format("Get {}s right now to help\nyou beat the level more easily!", name);
    screwDriverBundle->SetActive(type == BoosterType::ScrewDriver);
    bombBundle->SetActive(type == BoosterType::Bomb);
    coinPriceText->text = std::to_string(coinPrice);
    _shop.Open();
}

void UIController::OnCloseBoosterClicked() {
    _boosterOffer.Close();
    _shop.Close();
}

void UIController::OnBuyBoosterWithAd() {
    // Reported before the check, so a click on a closing shop is counted too.
    Extension::TrackEvent("reward_ad_booster", engine::EnumName(_currentType));
    if (_shop.IsOpen()) {
        AdvertisementManager::Instance()->ShowVideo(
            _boosterOffer.WhileOpen([this] { GrantBoosters(kBoostersForAd); }), {}, {});
    }
}

void UIController::OnBuyBoosterWithCoin() {
    const std::string name = engine::EnumName(_currentType);
    Extension::TrackEvent("buy_booster", name);
    // The second half of a double click lands on the closing popup, and must not buy again.
    if (_shop.IsOpen() && CoinLedger::TrySpend(_buyWithCoinPrice, {"booster", name})) {
        GrantBoosters(kBoostersForCoins);
    }
}

// The count is stored before the event is pushed, so listeners read the new one: 2 bombs and a
// coin purchase make 5. Near the limit of int the sum saturates instead of overflowing. Closing
// the shop at the end is what turns away a second click.
void UIController::GrantBoosters(int count) {
    SetBoosterCount(_currentType, engine::SaturatedSum(BoosterCount(_currentType), count));
    EventBus::Push(EventId::UpdateBooster);
    OnCloseBoosterClicked();
}

void UIController::ShowWinUI(int level, int goldAmount) {
    // Stored first because TripleAmount reads it below, and the claim handlers read it later. With
    // 50 coins the panel shows +50 and +150.
    _coinCompleteAmount = goldAmount;
    levelAtComplete->text = LevelCaption(level);
    baseReceiveCoinDisplay->text = fmt::format("+{}", goldAmount);
    bonusRewardCoinDisplay->text = fmt::format("+{}", TripleAmount());
    // The bound is the array's size, 6, and has to be exclusive, since at(6) would throw.
    const int pick = engine::Random::Instance().Range(0, static_cast<int>(kCongratsMessages.size()));
    congratsMessage->text = kCongratsMessages.at(pick);
    ServiceController::Instance()->PlaySFXConsecutively(
        {SoundName::Firework1, SoundName::Firework2, SoundName::Complete});
    Extension::Show(*winHolder);
}

void UIController::OnClaimCoin() {
    // Read before LeaveWinPanel asks for the next level. Level 7 is booked as "level_7", with the
    // padded "07" as its detail.
    const int level = DBController::Instance()->CurrentLevel();
    CoinLedger::Earn(_coinCompleteAmount, fmt::format("level_{}", level),
                     {"level", fmt::format("{:02}", level)});
    LeaveWinPanel();
}

void UIController::OnClaimTripleCoin() {
    const auto grant = [this] {
        const int level = DBController::Instance()->CurrentLevel();
        CoinLedger::Earn(TripleAmount(), "x3by_watch_ad", {"level", fmt::format("x3_{:02}", level)});
        LeaveWinPanel();
    };
    AdsManager::Instance()->ShowRewardVideo("complete", "claim_triple", _tripleCoinOffer.WhileOpen(grant));
}

int UIController::TripleAmount() const {
    // Multiplied in 64 bits, since three times an int can overflow: 1,000,000,000 coins make
    // 3,000,000,000, which saturates at 2,147,483,647.
    return engine::SaturatedInt(std::int64_t{3} * _coinCompleteAmount);
}

// Both claims end here. Closing the offer first means that a plain claim also withdraws the triple
// one, so that a win is paid once.
void UIController::LeaveWinPanel() {
    _tripleCoinOffer.Close();
    Extension::Hide(*winHolder);
    GameController::Instance()->NextLevel();
}

void UIController::ShowLoseUI() const {
    Extension::Show(*loseHolder);
}

void UIController::OnExtendTime() {
    const auto grant = [this] {
        Extension::Hide(*loseHolder);
        GameController::Instance()->ExtendTime();
    };
    AdsManager::Instance()->ShowRewardVideo("lose", "extend_time", _extraTimeOffer.WhileOpen(grant));
}

void UIController::OnAcceptLoseAndRetry() {
    _extraTimeOffer.Close();
    Extension::Hide(*loseHolder);
    GameController::Instance()->RetryLevel();
}

void UIController::OpenRate(engine::Action onRateClose) {
    _onRateClose = std::move(onRateClose);
    _rate.Open();
}

void UIController::OnRateLater() {
    // The member is emptied before the callback runs, so the callback runs once and may itself
    // call OpenRate without its new callback being lost.
    _rate.Close([this] { engine::RunIfSet(std::exchange(_onRateClose, {})); });
}

void UIController::OnRateNow() {
    // A second tap can land on the popup as it shrinks, and must not send the player to the store again.
    if (!_rate.IsOpen()) {
        return;
    }
    DBController::Instance()->SetHasRated(true);
    engine::Device::Instance().OpenUrl("market://details?id=" +
                                       engine::Application::Instance().Info().identifier);
    OnRateLater();
}
