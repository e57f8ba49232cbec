#pragma once

#include <cstdint>
#include <string_view>

#include <boost/describe/class.hpp>

#include "core/time_in_game.h"
#include "data/inventory.h"

/// What the game keeps about the player beside the progress in `DBController`. `GameManager` owns it.
///
/// The fields are the stored form. Change them through the setters, which also report to analytics.
struct DataCreatePlayer {
    /// The first run, in Unix seconds; 0 until the start-up has stamped it.
    std::int64_t createdTimestamp = 0;
    TimeInGame lastTimeLogin;
    /// Interstitial ads shown.
    int interstitialAds = 0;
    /// Rewarded ads granted.
    int numberAds = 0;
    ::Inventory inventoryNew;

    std::int64_t CreatedTimestamp() const { return createdTimestamp; }
    void SetCreatedTimestamp(std::int64_t value);

    int NumberAds() const { return numberAds; }
    void SetNumberAds(int value);

    int InterstititialAdsCount() const { return interstitialAds; }
    void SetInterstititialAdsCount(int value);

    ::Inventory& Inventory() { return inventoryNew; }
    void SetInventory(::Inventory value) { inventoryNew = std::move(value); }
};
BOOST_DESCRIBE_STRUCT(DataCreatePlayer, (),
                      (createdTimestamp, lastTimeLogin, interstitialAds, numberAds, inventoryNew))

namespace UtilityGame {

/// The record's key in the obscured preferences.
inline constexpr std::string_view DataCreatePlayerObscured = "dataCreatePlayerObscured";

/// Where a stored record that cannot be read is kept.
inline constexpr std::string_view kDamagedPlayerRecordKey = "dataCreatePlayerObscured_damaged";

/// The stored record, or a fresh one when there is none or it cannot be read.
DataCreatePlayer LoadDataCreatePlayer();

/// Puts the record into the obscured preferences, without flushing them.
void SaveUserData(const DataCreatePlayer& userData);

} // namespace UtilityGame
