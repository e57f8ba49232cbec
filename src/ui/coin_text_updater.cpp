#include "ui/coin_text_updater.h"

#include "data/db_controller.h"

void CoinTextUpdater::Start() {
    if (!text) {
        text = Owner().GetComponent<engine::Text>();
    }
    DBController& progress = *DBController::Instance();
    OnCoinUpdated(progress.Coin());
    progress.OnCoinUpdated.Add({this, &CoinTextUpdater::OnCoinUpdated});
}

void CoinTextUpdater::OnDestroy() {
    if (const auto progress = DBController::Instance()) {
        progress->OnCoinUpdated.Remove({this, &CoinTextUpdater::OnCoinUpdated});
    }
}

void CoinTextUpdater::OnCoinUpdated(int coin) const {
    text->text = std::to_string(coin);
}
