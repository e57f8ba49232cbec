#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/boosters/boosters.h"
#include "ui/ad_offer.h"
#include "ui/popup_motion.h"

/// Runs the HUD and its popups. A *holder* is shown and hidden whole; the *popup* in it scales in and out.
class UIController : public engine::Component {
public:
    /// How many of a booster its coin price buys, and an ad.
    static constexpr int kBoostersForCoins = 3;
    static constexpr int kBoostersForAd = 1;

    /// @name HUD
    /// @{
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Button> settingButton;
    engine::Ref<engine::Button> replayButton;
    engine::Ref<engine::Button> skipLevelButton;
    /// @}

    /// @name Settings popup, which stops game time while it is shown
    /// @{
    engine::Ref<engine::GameObject> settingHolder;
    engine::Ref<engine::GameObject> settingPopup;
    engine::Ref<engine::Button> closeSetting;
    /// @}

    /// @name Notice popup
    /// @{
    engine::Ref<engine::GameObject> noticeHolder;
    engine::Ref<engine::GameObject> noticePopup;
    engine::Ref<engine::Text> noticeMessage;
    engine::Ref<engine::Button> closeNotice;
    /// @}

    /// @name Booster shop
    /// @{
    engine::Ref<engine::GameObject> boosterHolder;
    engine::Ref<engine::GameObject> boosterPopup;
    engine::Ref<engine::Text> boosterNameText;
    engine::Ref<engine::Text> boosterMessage;
    engine::Ref<engine::Text> coinPriceText;
    engine::Ref<engine::GameObject> screwDriverBundle;
    engine::Ref<engine::GameObject> bombBundle;
    engine::Ref<engine::Button> closeBooster;
    engine::Ref<engine::Button> buyWithRewardAd;
    engine::Ref<engine::Button> buyWithCoin;
    /// @}

    /// @name Win panel
    /// @{
    engine::Ref<engine::GameObject> winHolder;
    engine::Ref<engine::Button> claimCoin;
    engine::Ref<engine::Button> rewardCoin;
    engine::Ref<engine::Text> levelAtComplete;
    engine::Ref<engine::Text> congratsMessage;
    engine::Ref<engine::Text> baseReceiveCoinDisplay;
    engine::Ref<engine::Text> bonusRewardCoinDisplay;
    /// @}

    /// @name Lose panel
    /// @{
    engine::Ref<engine::GameObject> loseHolder;
    engine::Ref<engine::Button> extendTime;
    engine::Ref<engine::Button> retry;
    /// @}

    /// @name Rate popup
    /// @{
    engine::Ref<engine::GameObject> rateUsHolder;
    engine::Ref<engine::GameObject> rateUsPopup;
    engine::Ref<engine::Button> rateLater;
    engine::Ref<engine::Button> rateNow;
    /// @}

    /// Shows the level's caption, and hides the settings, the notice and the shop at once.
    void StartGame(int level);

    void OpenNotice(std::string message);
    void GetBoosterPopup(BoosterType type, int coinPrice);

    /// `onRateClose` runs once, when the popup has closed either way.
    void OpenRate(engine::Action onRateClose);

    /// The coins are paid, and the next level loaded, when the player claims them.
    void ShowWinUI(int level, int goldAmount);

    void ShowLoseUI() const;

private:
    void Start() override;
    void WireButtons();

    void OnReplayClicked();
    void OnSettingClicked();
    void OnCloseSettingClicked();
    void OnCloseNoticeClicked();

    void OnCloseBoosterClicked();
    void OnBuyBoosterWithAd();
    void OnBuyBoosterWithCoin();
    void GrantBoosters(int count);

    void OnClaimCoin();
    void OnClaimTripleCoin();
    int TripleAmount() const;
    void LeaveWinPanel();

    void OnExtendTime();
    void OnAcceptLoseAndRetry();

    void OnRateLater();
    void OnRateNow();

    PopupMotion _settings;
    PopupMotion _notice;
    PopupMotion _shop;
    PopupMotion _rate;

    AdOffer _boosterOffer;
    AdOffer _tripleCoinOffer;
    AdOffer _extraTimeOffer;

    BoosterType _currentType = BoosterType::Bomb;
    int _buyWithCoinPrice = 0;
    int _coinCompleteAmount = 0;
    engine::Action _onRateClose;
};
