/*
 * Holds fixed texts for buttons and popups in tracking calls. A button's text is sent as the value
 * of a parameter, whereas a popup's text becomes the end of the event name, so changing a popup's
 * text changes which event is logged.
 */
#pragma once

#include <string_view>

/// Names for `EventTrackingBase::ButtonClick`.
struct HaldivernButtonName {
    static constexpr std::string_view GAMEPLAY_RETRY_BUTTON = "gameplay_retry_button";
    static constexpr std::string_view GAMEPLAY_SKIP_BUTTON = "gameplay_skip_button";
    static constexpr std::string_view GAMEPLAY_HINT_BUTTON = "gameplay_hint_button";
    static constexpr std::string_view GAMEPLAY_COMPLETE_BUTTON = "gameplay_complete_button";
    static constexpr std::string_view SHOP_WATCH_ADS_BUTTON = "shop_watch_ads_button";
    static constexpr std::string_view ENDGAME_WATCH_ADS_BUTTON = "endgame_watch_ads_button";
};

/// Names for `EventTrackingBase::PopupShow` and `PopupClose`.
struct HaldivernPopupName {
    static constexpr std::string_view GAME_PLAY = "gameplay";
    static constexpr std::string_view SHOP = "shop";
    static constexpr std::string_view END_GAME = "endgame";
};
