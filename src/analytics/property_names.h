/*
 * Names the user properties, which describe the player and not a single event. The event layer
 * passes some of them to SetUserProperty, which lower-cases names on the way. The texts here are
 * lower case already, so they arrive as written.
 */
#pragma once

#include <string_view>

/// The properties that analytics keeps of a player. A name that ends in "_" is a prefix.
struct BasePropertyNames {
    static constexpr std::string_view LEVEL = "level";
    static constexpr std::string_view SESSION_PLAY = "session_play";
    // The prefix "money_achieve_" below, completed with "gem", gives this same text, so both
    // routes write one property. The spending pair behaves alike.
    static constexpr std::string_view VIRTURAL_MONEY_ACHIEVE = "money_achieve_gem";
    static constexpr std::string_view VIRTURAL_MONEY_SPEND = "money_spend_gem";
    static constexpr std::string_view CUSTOM_MONEY_ACHIEVE = "money_achieve_";
    static constexpr std::string_view CUSTOM_MONEY_SPEND = "money_spend_";
    static constexpr std::string_view VIP = "vip";
    static constexpr std::string_view REVENUE = "revenue";
    static constexpr std::string_view STAGE_MAX = "stage_max";
    static constexpr std::string_view STAGE_MAX_NORMAL = "stage_max_normal";
    static constexpr std::string_view STAGE_LAST = "stage_last";
    static constexpr std::string_view ATTRIBUTION_ID = "attribution_id";
    static constexpr std::string_view HERO_ID = "hero_id";
    static constexpr std::string_view ONLINE_TIME = "online_time";
    // Sent as the decimal text of a 64-bit number, without passing through TwoDigitText as the
    // counts do.
    static constexpr std::string_view CREATED_TIMESTAMP = "created_timestamp";
    static constexpr std::string_view NUMBER_ADS = "number_ads";
    static constexpr std::string_view INTERSTITIAL_ADS = "interstitial_ads";
    static constexpr std::string_view COIN = "coin";
    static constexpr std::string_view COIN_CONSUMED = "coin_consumed";
    // Set from the rewarded ad count, and the next one from the interstitial count; NUMBER_ADS and
    // INTERSTITIAL_ADS are separate properties.
    static constexpr std::string_view RV_WATCHED = "rv_watched";
    static constexpr std::string_view INTER_WATCHED = "inter_watched";
    static constexpr std::string_view BEST_LEVEL = "best_level";
    static constexpr std::string_view CURRENT_LEVEL_TIME = "current_level_time";
    static constexpr std::string_view GAME_COUNT = "game_count";
    static constexpr std::string_view LOGIN_DAY_COUNT = "login_day_count";
    static constexpr std::string_view TEST_SEGMENT = "test_segment";
    static constexpr std::string_view PLAY_TIME = "play_time";
    static constexpr std::string_view LEVEL_ID_ORIGIN = "level_id_origin";
};
