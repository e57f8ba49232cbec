/*
 * Holds the event name texts that the event layer passes to the analytics service, as compile-time
 * constants without any logic. The game's struct derives from the general one, so code that
 * aliases HaldivernEventName reaches both sets through one name. Some constants are whole names,
 * while others are prefixes that the caller completes. The views point at string literals, which
 * live for the whole run, so they can be kept or passed on freely.
 */
#pragma once

#include <string_view>

/// Event names that any game may use.
struct BaseEventNames {
    // These three texts also stand in BaseParamNames under the same identifiers, so a use has to
    // name the struct that fits: an event name here, a parameter name there.
    static constexpr std::string_view ID = "id";
    static constexpr std::string_view CATEGORY = "category";
    static constexpr std::string_view NAME = "name";

    // The names that the analytics service knows by itself.
    static constexpr std::string_view PostScore = "post_score";
    // A changed spelling in this group still compiles, but the service would then receive a name
    // it does not know by itself.
    static constexpr std::string_view Login = "login";
    static constexpr std::string_view LevelUp = "level_up";
    static constexpr std::string_view GenerateLead = "generate_lead";
    static constexpr std::string_view EcommercePurchase = "ecommerce_purchase";
    static constexpr std::string_view PresentOffer = "present_offer";
    static constexpr std::string_view EarnVirtualCurrency = "earn_virtual_currency";
    static constexpr std::string_view CampaignDetails = "campaign_details";
    static constexpr std::string_view BeginCheckout = "begin_checkout";
    static constexpr std::string_view AppOpen = "app_open";
    static constexpr std::string_view AddToWishlist = "add_to_wishlist";
    static constexpr std::string_view AddToCart = "add_to_cart";
    static constexpr std::string_view AddPaymentInfo = "add_payment_info";
    static constexpr std::string_view CheckoutProgress = "checkout_progress";
    static constexpr std::string_view PurchaseRefund = "purchase_refund";
    static constexpr std::string_view JoinGroup = "join_group";
    static constexpr std::string_view Search = "search";
    static constexpr std::string_view RemoveFromCart = "remove_from_cart";
    // The same text as LEVEL_START in HaldivernEventName. The identifiers differ in case, so
    // neither hides the other, and events sent under either one arrive as the same event.
    static constexpr std::string_view LevelStart = "level_start";
    static constexpr std::string_view ViewSearchResults = "view_search_results";
    static constexpr std::string_view ViewItemList = "view_item_list";
    static constexpr std::string_view ViewItem = "view_item";
    static constexpr std::string_view UnlockAchievement = "unlock_achievement";
    // Shares its text with LEVEL_END in the derived struct; changing only one of them would split
    // a single event into two.
    static constexpr std::string_view LevelEnd = "level_end";
    static constexpr std::string_view TutorialBegin = "tutorial_begin";
    static constexpr std::string_view SpendVirtualCurrency = "spend_virtual_currency";
    static constexpr std::string_view SignUp = "sign_up";
    static constexpr std::string_view Share = "share";
    static constexpr std::string_view SetCheckoutOption = "set_checkout_option";
    static constexpr std::string_view SelectContent = "select_content";
    static constexpr std::string_view TutorialComplete = "tutorial_complete";
};

/// The events of this game. Reports are built on these spellings, odd ones included. A name that ends in "_"
/// is a prefix.
struct HaldivernEventName : BaseEventNames {
    static constexpr std::string_view TAB_TO_PLAY = "tab_to_play";
    // The closing underscore is the separator, since ButtonClick joins prefix and button name
    // without adding one: "play" gives "button_click_play". Sent by itself, the constant would be
    // an unfinished name.
    static constexpr std::string_view BUTTON_CLICK = "button_click_";
    static constexpr std::string_view STAGE_START = "stage_start";
    static constexpr std::string_view STAGE_END = "stage_end";
    // Sent by UpdateResource exactly as spelled here. Changing a letter would start a new event
    // and leave the reports on the present one without fresh data.
    static constexpr std::string_view UPDATE_RESOURCE = "update_resouce";
    static constexpr std::string_view online_time = "online_time";
    // The event of EventAdsImpression, which carries the ad type and location as parameters. It is
    // separate from the names below that end in "impress", which hold the ad format in the name
    // itself.
    static constexpr std::string_view ADS_IMPRESSION = "ads_impression";
    static constexpr std::string_view SKILL_PICK = "skill_pick";
    // This and the next name are sent without parameters, so the number in the name is all that
    // tells the two events apart.
    static constexpr std::string_view ADS_COMPLETE_10 = "ads_complete_10";
    static constexpr std::string_view ADS_COMPLETE_20 = "ads_complete_20";
    // The text does not follow the identifier, so look for "splash_to_home" when matching this
    // constant to a report.
    static constexpr std::string_view SPLASH_LOADING = "splash_to_home";
    static constexpr std::string_view PREPARE_LEVEL = "prepare_level";
    // With "shop" appended this reads "popup_show_shop", and the close prefix below gives
    // "popup_close_shop". Using the same popup name for both lets a report pair them.
    static constexpr std::string_view POPUP_SHOW = "popup_show_";
    static constexpr std::string_view POPUP_CLOSE = "popup_close_";
    static constexpr std::string_view LEVEL_START = "level_start";
    static constexpr std::string_view LEVEL_WIN = "level_win";
    static constexpr std::string_view LEVEL_LOSE = "level_lose";
    static constexpr std::string_view IN_GAME_ACTION = "ingame_action";
    static constexpr std::string_view IN_GAME_DIE = "ingame_die";
    static constexpr std::string_view AD_RV_CLICK = "ad_rv_click";
    static constexpr std::string_view AD_RV_SUCCESS = "ad_rv_success";
    static constexpr std::string_view AD_RV_FAIL = "ad_rv_fail";
    static constexpr std::string_view AD_RV_SKIP = "ad_rv_skip";
    static constexpr std::string_view AD_INTERSTITIAL_SHOW = "ad_interstitial_show";
    static constexpr std::string_view AD_INTERSTITIAL_SUCCESS = "ad_interstitial_success";
    static constexpr std::string_view AD_INTERSTITIAL_FAIL = "ad_interstitial_fail";
    // From here on, interstitial, rv, banner and oaa each have the same five endings: eligible,
    // request, fill, impress and closed. A new format needs all five if its steps are to be
    // compared with those of the others.
    static constexpr std::string_view AD_INTERSTITIAL_ELIGIBLE = "ad_interstitial_eligible";
    static constexpr std::string_view AD_INTERSTITIAL_REQUEST = "ad_interstitial_request";
    static constexpr std::string_view AD_INTERSTITIAL_FILL = "ad_interstitial_fill";
    static constexpr std::string_view AD_INTERSTITIAL_IMPRESS = "ad_interstitial_impress";
    static constexpr std::string_view AD_INTERSTITIAL_CLOSED = "ad_interstitial_closed";
    static constexpr std::string_view AD_RV_ELIGIBLE = "ad_rv_eligible";
    static constexpr std::string_view AD_RV_REQUEST = "ad_rv_request";
    static constexpr std::string_view AD_RV_FILL = "ad_rv_fill";
    static constexpr std::string_view AD_RV_IMPRESS = "ad_rv_impress";
    static constexpr std::string_view AD_RV_CLOSED = "ad_rv_closed";
    static constexpr std::string_view AD_RETRY = "ad_retry";
    static constexpr std::string_view PURCHASE_ITEM = "purchase_item";
    // A prefix again: 12 appended gives "complete_lv_12", so each number becomes an event name of
    // its own and not a parameter value.
    static constexpr std::string_view COMPLETE_LV = "complete_lv_";
    static constexpr std::string_view AD_BANNER_CLOSED = "ad_banner_closed";
    static constexpr std::string_view AD_BANNER_IMPRESS = "ad_banner_impress";
    static constexpr std::string_view AD_BANNER_FILL = "ad_banner_fill";
    static constexpr std::string_view AD_BANNER_REQUEST = "ad_banner_request";
    static constexpr std::string_view AD_BANNER_ELIGIBLE = "ad_banner_eligible";
    static constexpr std::string_view AD_OAA_CLOSED = "ad_oaa_closed";
    static constexpr std::string_view AD_OAA_IMPRESS = "ad_oaa_impress";
    static constexpr std::string_view AD_OAA_FILL = "ad_oaa_fill";
    static constexpr std::string_view AD_OAA_REQUEST = "ad_oaa_request";
    static constexpr std::string_view AD_OAA_ELIGIBLE = "ad_oaa_eligible";

    static constexpr std::string_view AdLocSceneLoadData = "scene_load_data";
    static constexpr std::string_view ShowAdsFailed = "show_ads_failed";
    static constexpr std::string_view AdsSkipped = "ads_skipped";
    static constexpr std::string_view LEVEL_END = "level_end";
};
