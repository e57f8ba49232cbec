/*
 * Spells out, as compile-time constants, the texts for reporting installs and what players do
 * after them. The first group holds names of events, the second names of the parameters that
 * describe them. Code should go through the constants, since a mistyped constant fails to compile
 * while a mistyped text does not.
 */
#pragma once

#include <string_view>

/// The vocabulary for a service that attributes installs to campaigns.
struct AttributionConstants {
    // Events.
    static constexpr std::string_view FirstOpenEvent = "first_open";
    static constexpr std::string_view SessionEvent = "session";
    static constexpr std::string_view TutorialCompleteEvent = "tutorial_complete";
    static constexpr std::string_view TutorialSkipEvent = "tutorial_skip";
    static constexpr std::string_view Purchase = "purchase";
    static constexpr std::string_view MapUnlock = "map_unlock";
    static constexpr std::string_view VipReachEvent = "vip_reach";
    static constexpr std::string_view SocialLoginEvent = "social_login";
    static constexpr std::string_view LevelAchieved = "level_achieved";
    static constexpr std::string_view AdsComplete = "ads_complete";

    // Parameters.
    static constexpr std::string_view CountParam = "ads_count";
    static constexpr std::string_view MapParam = "map";
    // The texts do not all follow the constants' names: this one reads "stage_id", not "stage".
    static constexpr std::string_view StageParam = "stage_id";
    static constexpr std::string_view Vip = "vip";
    static constexpr std::string_view Level = "level";
    static constexpr std::string_view AdsType = "ads_type";
    static constexpr std::string_view HeroID = "hero_id";
    static constexpr std::string_view Source = "source";
};
