/*
 * Changes the player's coins and reports each change twice, as an analytics event and as a
 * resource flow in the publisher's log. `Earn` and `TrySpend` both update the balance first and
 * report afterwards, so a refused purchase leaves no trace in either.
 */
#include "ui/coin_ledger.h"

#include "analytics/base_tracking.h"
#include "analytics/event_names.h"
#include "analytics/param_names.h"
#include "data/db_controller.h"
#include "engine/base/saturate.h"
#include "publisher/dwh/dwh_log.h"

namespace CoinLedger {
namespace {

constexpr const char* kCurrency = "coin";

void TrackChange(std::string_view event, int amount, std::string_view detailName, const std::string& detail) {
    BaseTracking::EventTracking().CustomEvent(
        event, {{std::string(HaldivernParamNames::ParameterVirtualCurrencyName), kCurrency},
                {std::string(HaldivernParamNames::ParameterValue), std::to_string(amount)},
                {std::string(detailName), detail}});
}

void LogFlow(publisher::FlowType flow, int amount, const Item& item) {
    // The level before the highest one counts as passed, so a highest level of 5 is logged as 4.
    const int maxPassedLevel = engine::SaturatedSum(DBController::Instance()->HighestLevel(), -1);
    publisher::DWHLog::Log().ResourceLog(maxPassedLevel, flow, item.type, item.id, kCurrency, amount);
}

} // namespace

void Earn(int amount, const std::string& source, const Item& item) {
    DBController& progress = *DBController::Instance();
    // The saturated sum stops at the limit of `int` where a plain addition could overflow.
    progress.SetCoin(engine::SaturatedSum(progress.Coin(), amount));
    TrackChange(HaldivernEventName::EarnVirtualCurrency, amount, HaldivernParamNames::ParameterSource,
                source);
    LogFlow(publisher::FlowType::Source, amount, item);
}

bool TrySpend(int amount, const Item& item) {
    DBController& progress = *DBController::Instance();
    // An exact balance is enough: 100 coins pay for a price of 100 and leave 0.
    if (progress.Coin() < amount) {
        return false;
    }
    progress.SetCoin(progress.Coin() - amount);
    TrackChange(HaldivernEventName::SpendVirtualCurrency, amount, HaldivernParamNames::ParameterItemName,
                item.id);
    // The amount keeps its sign; the flow type alone marks it as spending.
    LogFlow(publisher::FlowType::Sink, amount, item);
    return true;
}

} // namespace CoinLedger
