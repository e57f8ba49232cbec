#pragma once

#include <string>

/// Changes the player's coins, and reports each change to analytics and to the data warehouse.
namespace CoinLedger {

/// What the coins were earned or spent for, as the data warehouse files it.
struct Item {
    std::string type;
    std::string id;
};

/// The balance stops at the integer's limit. `source` is what analytics is told.
void Earn(int amount, const std::string& source, const Item& item);

/// Answers false, and does nothing, when the player has too few.
bool TrySpend(int amount, const Item& item);

} // namespace CoinLedger
