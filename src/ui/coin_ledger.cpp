#include "ui/coin_ledger.h"

#include "data/db_controller.h"
#include "engine/base/saturate.h"
#include "publisher/dwh/dwh_log.h"

namespace CoinLedger {
namespace {

constexpr const char* kCurrency = "coin";

void LogFlow(publisher::FlowType flow, int amount, const Item& item) {
    const int maxPassedLevel = engine::SaturatedSum(DBController::Instance()->HighestLevel(), -1);
    publisher::DWHLog::Log().ResourceLog(maxPassedLevel, flow, item.type, item.id, kCurrency, amount);
}

} // namespace

void Earn(int amount, const std::string& /*source*/, const Item& item) {
    DBController& progress = *DBController::Instance();
    progress.SetCoin(engine::SaturatedSum(progress.Coin(), amount));
    LogFlow(publisher::FlowType::Source, amount, item);
}

bool TrySpend(int amount, const Item& item) {
    DBController& progress = *DBController::Instance();
    if (progress.Coin() < amount) {
        return false;
    }
    progress.SetCoin(progress.Coin() - amount);
    LogFlow(publisher::FlowType::Sink, amount, item);
    return true;
}

} // namespace CoinLedger
