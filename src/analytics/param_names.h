/*
 * Holds the parameter names that go out with analytics events, again as compile-time constants
 * over string literals. The game's struct derives from the general one and repeats several of its
 * texts under shorter identifiers. Event builders pair these names with values, as UpdateResource
 * does, and the text is what reaches the service. Renaming an identifier therefore changes nothing
 * in the data, while editing a text does.
 */
#pragma once

#include <string_view>

/// Parameter names that any game may use.
struct BaseParamNames {
    // Reachable through HaldivernParamNames too, since it does not redeclare this one or the next
    // three.
    static constexpr std::string_view ID = "id";
    static constexpr std::string_view CATEGORY = "category";
    static constexpr std::string_view NAME = "name";
    static constexpr std::string_view SOURCE_ID = "source_id";
    // HaldivernParamNames declares RESULT again, which hides this one for code that goes through
    // the derived struct. Both read "result", so the choice makes no difference as long as they
    // are edited together.
    static constexpr std::string_view RESULT = "result";

    // The names that the analytics service knows by itself.
    static constexpr std::string_view ParameterCampaign = "campaign";
    // The game's ITEM_NAME has this same text, so values sent under either constant land in one
    // parameter.
    static constexpr std::string_view ParameterItemName = "item_name";
    static constexpr std::string_view ParameterItemLocationId = "item_location_id";
    static constexpr std::string_view ParameterItemId = "item_id";
    // Same text as ITEM_CATEGORY in the derived struct, the constant that UpdateResource uses.
    static constexpr std::string_view ParameterItemCategory = "item_category";
    static constexpr std::string_view ParameterItemBrand = "item_brand";
    static constexpr std::string_view ParameterIndex = "index";
    static constexpr std::string_view ParameterGroupId = "group_id";
    static constexpr std::string_view ParameterFlightNumber = "flight_number";
    static constexpr std::string_view ParameterEndDate = "end_date";
    static constexpr std::string_view ParameterDestination = "destination";
    static constexpr std::string_view ParameterCurrency = "currency";
    static constexpr std::string_view ParameterCreativeSlot = "creative_slot";
    static constexpr std::string_view ParameterCreativeName = "creative_name";
    static constexpr std::string_view ParameterCP1 = "cp1";
    static constexpr std::string_view ParameterCoupon = "coupon";
    static constexpr std::string_view ParameterContentType = "content_type";
    static constexpr std::string_view ParameterContent = "content";
    static constexpr std::string_view ParameterCheckoutOption = "checkout_option";
    static constexpr std::string_view ParameterCheckoutStep = "checkout_step";
    static constexpr std::string_view ParameterItemList = "item_list";
    static constexpr std::string_view ParameterItemVariant = "item_variant";
    // Distinct from the game's LEVEL_ID, whose text is "level_id": a value sent under one does not
    // show up under the other.
    static constexpr std::string_view ParameterLevel = "level";
    // Equal in text to LOCATION below, but not to AD_LOCATION, which is "ad_location".
    static constexpr std::string_view ParameterLocation = "location";
    static constexpr std::string_view ParameterLevelName = "level_name";
    static constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";
    // VALUE in the derived struct repeats this text. UpdateResource sends its amount there as an
    // int, not as text.
    static constexpr std::string_view ParameterValue = "value";
    static constexpr std::string_view ParameterTravelClass = "travel_class";
    static constexpr std::string_view ParameterTransactionId = "transaction_id";
    static constexpr std::string_view ParameterTerm = "term";
    static constexpr std::string_view ParameterTax = "tax";
    static constexpr std::string_view ParameterStartDate = "start_date";
    // SOURCE in the derived struct is the same parameter; SOURCE_ID above is a different one.
    static constexpr std::string_view ParameterSource = "source";
    static constexpr std::string_view ParameterCharacter = "character";
    static constexpr std::string_view ParameterSignUpMethod = "sign_up_method";
    static constexpr std::string_view ParameterSearchTerm = "search_term";
    static constexpr std::string_view ParameterScore = "score";
    static constexpr std::string_view ParameterQuantity = "quantity";
    // PRICE below repeats this text, so keep the two equal.
    static constexpr std::string_view ParameterPrice = "price";
    static constexpr std::string_view ParameterOrigin = "origin";
    static constexpr std::string_view ParameterNumberOfRooms = "number_of_rooms";
    static constexpr std::string_view ParameterNumberOfPassengers = "number_of_passengers";
    static constexpr std::string_view ParameterNumberOfNights = "number_of_nights";
    static constexpr std::string_view ParameterMedium = "medium";
    static constexpr std::string_view ParameterShipping = "shipping";
    static constexpr std::string_view ParameterSuccess = "success";
    static constexpr std::string_view ParameterAchievementId = "achievement_id";
};

/// The parameters of this game's events.
struct HaldivernParamNames : BaseParamNames {
    // EventAdsImpression fills this and the next one ahead of any custom pairs. Its argument
    // called source goes into "ad_location", not into "source".
    static constexpr std::string_view AD_TYPE = "ad_type";
    static constexpr std::string_view AD_LOCATION = "ad_location";
    static constexpr std::string_view STAGE = "stage";
    static constexpr std::string_view ATTACK = "attack";
    static constexpr std::string_view HP = "hp";
    static constexpr std::string_view MOVE_SPEED = "move_speed";
    static constexpr std::string_view ATTACK_SPEED = "attack_speed";
    static constexpr std::string_view CRIT_CHANCE = "crit_chance";
    static constexpr std::string_view CRIT_DAMAGE = "crit_damage";
    static constexpr std::string_view ARTIFACT_1 = "artifact_1";
    static constexpr std::string_view ARTIFACT_2 = "artifact_2";
    static constexpr std::string_view ARTIFACT_3 = "artifact_3";
    static constexpr std::string_view ARTIFACT_4 = "artifact_4";
    // The endings 1 to 4 match those of the artifact names above, so "level_artifact_2" belongs
    // with "artifact_2". Filling them in a different order would attach a level to the wrong
    // artifact.
    static constexpr std::string_view LEVEL_ARTIFACT_1 = "level_artifact_1";
    static constexpr std::string_view LEVEL_ARTIFACT_2 = "level_artifact_2";
    static constexpr std::string_view LEVEL_ARTIFACT_3 = "level_artifact_3";
    static constexpr std::string_view LEVEL_ARTIFACT_4 = "level_artifact_4";
    static constexpr std::string_view WIN = "win";
    static constexpr std::string_view REVIVE = "revive";
    static constexpr std::string_view SKILL = "skill";
    // This and the next four make up the parameter list of UpdateResource, which sends them in the
    // order in which they stand here.
    static constexpr std::string_view ITEM_CATEGORY = "item_category";
    static constexpr std::string_view ITEM_NAME = "item_name";
    static constexpr std::string_view SOURCE = "source";
    static constexpr std::string_view VALUE = "value";
    // UpdateResource fills this with the enumerator's name from EnumName, so renaming a
    // TypeActionResources enumerator can change the reported values although this constant stays
    // the same.
    static constexpr std::string_view TYPE = "type";
    static constexpr std::string_view LOADING_TIME = "loading_time";
    static constexpr std::string_view LEVEL_ID = "level_id";
    static constexpr std::string_view LEVEL_RETRY = "level_retry";
    static constexpr std::string_view RESULT = "result";
    static constexpr std::string_view IN_GAME_ACTION_COUNT = "ingame_action_count";
    static constexpr std::string_view IN_GAME_DURATION = "ingame_duration";
    static constexpr std::string_view ACTION_INDEX = "action_index";
    // Sent by EventAdsCheck together with BUTTON_NAME, for whichever ad step the caller names. The
    // step itself is in the event name, so these two tell only where it happened.
    static constexpr std::string_view LOCATION = "location";
    static constexpr std::string_view BUTTON_NAME = "button_name";
    static constexpr std::string_view PURCHASE_ITEM_ID = "purchase_item_id";
    static constexpr std::string_view PRICE = "price";
};
