#include "ui/daily/daily_reward.h"

#include <algorithm>

#include <fmt/core.h>

#include "ads/ads_manager.h"
#include "core/button_clicks.h"
#include "core/visibility.h"
#include "engine/base/saturate.h"
#include "engine/io/preferences.h"
#include "ui/coin_ledger.h"
#include "ui/daily/stored_dates.h"

bool DailyReward::IsNewDay() {
    const auto today = SimplifiedDateTime::From(engine::Clock::Instance().LocalNow());
    const auto lastDay = SimplifiedDateTime::Load(LastDateKey);
    if (lastDay && today <= *lastDay) {
        return false;
    }
    auto& store = engine::ObscuredPreferences::Instance();
    store.SetString(LastDateKey, today.ToString());
    if (!lastDay) {
        store.SetInt(DayKey, 0);
    }
    return true;
}

void DailyReward::Start() {
    if (!IsNewDay()) {
        Extension::Hide(*this);
        return;
    }
    Extension::AddListener(*claimButton, {this, &DailyReward::OnClaimClicked}, "daily");
    Extension::AddListener(*claimDoubleButton, {this, &DailyReward::OnClaimDoubleRewardClicked},
                           "double_daily");

    auto& store = engine::ObscuredPreferences::Instance();
    _newDay = std::max(0, store.GetInt(DayKey));
    store.SetInt(DayKey, engine::SaturatedSum(_newDay, 1));

    const auto day = static_cast<std::size_t>(_newDay);
    _currentReward = kRewards.at(day % kRewards.size());
    claimAmount->text = fmt::format("+{}", _currentReward);
    claimDoubleAmount->text = fmt::format("+{}", 2 * _currentReward);
    for (std::size_t i = 0; i < checkDays.size(); ++i) {
        checkDays[i]->SetActive(day >= i);
    }
}

void DailyReward::OnClaimClicked() {
    _doubleOffer.Close();
    CoinLedger::Earn(_currentReward, "daily", {"daily", std::to_string(_newDay)});
    Extension::Hide(*this);
}

void DailyReward::OnClaimDoubleRewardClicked() {
    const auto grant = [this] {
        CoinLedger::Earn(2 * _currentReward, "double_daily", {"daily", fmt::format("double_{}", _newDay)});
        Extension::Hide(*this);
    };
    AdsManager::Instance()->ShowRewardVideo("daily", "double_daily", _doubleOffer.WhileOpen(grant));
}
