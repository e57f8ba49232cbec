#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/ad_offer.h"

/// The panel with a day's gift of coins. It hides itself at its start unless this is the day's first offer,
/// and an offer uses its day up whether or not it is claimed.
class DailyReward : public engine::Component {
public:
    /// Coins by offer; after the last the table starts over.
    static constexpr std::array kRewards{100, 200, 300, 400, 500, 700, 1000};

    static constexpr std::string_view LastDateKey = "last_day";
    static constexpr std::string_view DayKey = "day_count";

    /// The check mark of each day of the week strip, in order.
    std::vector<engine::Ref<engine::GameObject>> checkDays;

    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> claimDoubleButton;

    /// What each of the two buttons pays.
    engine::Ref<engine::Text> claimAmount;
    engine::Ref<engine::Text> claimDoubleAmount;

    /// Whether today is later than the last day on which this answered true.
    static bool IsNewDay();

private:
    void Start() override;
    void OnClaimClicked();
    void OnClaimDoubleRewardClicked();

    int _newDay = 0; ///< The number of earlier offers.
    int _currentReward = 0;
    AdOffer _doubleOffer;
};
