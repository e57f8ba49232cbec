/*
 * Follows the player record from loading through changes to saving, together with the inventory
 * that ResourcesUtil edits inside it. The fixture installs fake services, spawns the manager and
 * the registry, and reads the raw JSON from the preference store. Tests change the record and then
 * pause, quit or pass a save flag to see when it is written. Others check the amounts, the
 * analytics lines and the text form of an item.
 */
#include <gmock/gmock.h>

#include "analytics/base_tracking.h"
#include "core/event_dispatcher.h"
#include "data/game_manager.h"
#include "data/resources_util.h"
#include "engine/io/preferences.h"
#include "support/fake_services.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using UtilityGame::DataCreatePlayerObscured;

class PlayerRecord : public testing::Test, public support::TestEngine, public support::FakeServices {
protected:
    std::string Stored() const { return store.GetString(DataCreatePlayerObscured); }

    // Reads the record from the store again, so take the returned reference anew after a second
    // call.
    DataCreatePlayer& Load() {
        manager.LoadPlayerCreated();
        return *manager.dataCreatePlayer;
    }

    void StartAnalytics() {
        Spawn<HaldivernTracking>().Init();
        RunFrames(3);
    }

    // Members are built in this order, so the services are in place before the manager and
    // registry are spawned, and are removed after the rest.
    services::InstalledServices outside{TakeServices()};
    engine::Preferences& store = engine::ObscuredPreferences::Instance();
    GameManager& manager = Spawn<GameManager>();
    ResourcesUtil& registry = Spawn<ResourcesUtil>();
};

TEST_F(PlayerRecord, IsWrittenOnlyOnGoingToTheBackgroundAndAtQuit) {
    DataCreatePlayer& record = Load();
    record.interstitialAds = 3;
    RunFrames();
    EXPECT_EQ(Stored(), "");

    // The record is written while this hold lasts, once a frame has passed on the pause.
    engine::Hold pause = engine::Application::Instance().HoldPaused();
    RunFrames();
    EXPECT_EQ(Stored(),
              R"({"createdTimestamp":0,)"
              R"("lastTimeLogin":{"Day":31,"Month":12,"Year":9999,"Minutes":59,"Hours":23,"Second":59},)"
              R"("interstitialAds":3,"numberAds":0,)"
              R"("inventoryNew":{"resources":[],"artifacts":[],"fragments":[]}})");

    // Changed after the write, so the store still has 0 when the game resumes. The 8 is written at
    // quit.
    record.numberAds = 8;
    pause.reset();
    RunFrames();
    EXPECT_THAT(Stored(), HasSubstr(R"("numberAds":0)"));

    core.Quit();
    EXPECT_EQ(Load().NumberAds(), 8);
}

TEST_F(PlayerRecord, SurvivesAPauseAndAQuitBeforeItIsLoaded) {
    // Neither the pause nor the quit may write an empty record over this one, as nothing has been
    // loaded yet.
    store.SetString(DataCreatePlayerObscured, R"({"numberAds":4})");

    const engine::Hold pause = engine::Application::Instance().HoldPaused();
    RunFrames();
    core.Quit();

    EXPECT_EQ(Load().NumberAds(), 4);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(PlayerRecord, OneThatCannotBeReadIsKeptAsideAndReplaced) {
    // The one bad field rejects the whole record: the readable timestamp 5 is not carried over,
    // and the original text is kept under its own key.
    const std::string damaged = R"({"createdTimestamp":5,"numberAds":"many"})";
    store.SetString(DataCreatePlayerObscured, damaged);

    EXPECT_EQ(Load().CreatedTimestamp(), 0);
    EXPECT_EQ(store.GetString(UtilityGame::kDamagedPlayerRecordKey), damaged);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("numberAds")));
}

constexpr int kGold = 0;

TEST_F(PlayerRecord, AmountsStayExactAndWithinTheirLimits) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    EXPECT_TRUE(registry.CheckResource(TypeResources::None, 1, 1));
    // Before a record is loaded even an amount of 0 is refused, whereas None passes without one.
    EXPECT_FALSE(registry.CheckResource(TypeResources::Resources, kGold, 0));
    Load();

    registry.AddResource(TypeResources::Resources, kGold, 100, false);
    EXPECT_TRUE(registry.CheckResource(Item("Resources:Gold:100")));
    EXPECT_FALSE(registry.CheckResource(Item("Resources:Gem:1")));
    // Taking 150 from 100 stops at 0 instead of leaving a debt.
    registry.SubResource(TypeResources::Resources, kGold, 150, false);
    EXPECT_EQ(registry.GetResourceGold(), 0);

    registry.AddResource(TypeResources::Resources, kGold, kLargest, false);
    // Gold stops at the largest 64-bit value, where a plain addition would overflow. Taking 1 away
    // then shows that no digit was lost.
    registry.AddResource(TypeResources::Resources, kGold, 5, false);
    registry.SubResource(TypeResources::Resources, kGold, 1, false);
    EXPECT_EQ(registry.GetResourceGold(), kLargest - 1);

    // The stack limit cuts 3 + 5 to 6.
    registry.GetResource<UserResourceCollectionItem<ItemStack>>(TypeResources::Artifact)->limitStackCount = 6;
    registry.AddResource(TypeResources::Artifact, 12, 3, false);
    registry.AddResource(TypeResources::Artifact, 12, 5, false);
    EXPECT_EQ(registry.GetResourceArtifact().at(0).fragment, 6);
    EXPECT_EQ(Stored(), "");
}

TEST_F(PlayerRecord, TheInventoryIsSavedWithItAndBoundAgainOnLoading) {
    Load();
    registry.AddResource(TypeResources::Resources, kGold, 100, false);
    // The last argument asks for a save, which writes the whole record, including the gold added
    // without one.
    registry.AddResource(TypeResources::Fragment, 7, 2, true);
    EXPECT_THAT(
        Stored(),
        HasSubstr(R"({"resources":[{"type":1,"idItem":0,"value":100}],"artifacts":[],)"
                  R"("fragments":[{"type":3,"idItem":7,"idOnInventory":0,"fragment":2,"level":1}]})"));

    const DataCreatePlayer& reloaded = Load();
    // Fragments may go below zero, unlike gold: 2 - 3 leaves -1. Seeing it in the reloaded record
    // shows that the registry edits the new inventory and not the old one.
    registry.SubResource(TypeResources::Fragment, 7, 3, false);
    EXPECT_EQ(reloaded.inventoryNew.fragments.at(0).fragment, -1);
}

TEST_F(PlayerRecord, ItsSettersReportToAnalyticsAndLoadingDoesNot) {
    // Analytics runs before the load, so a report caused by loading would show up in the list
    // below.
    StartAnalytics();
    store.SetString(DataCreatePlayerObscured, R"({"createdTimestamp":5,"numberAds":4})");
    DataCreatePlayer& record = Load();

    record.SetCreatedTimestamp(1700000000);
    record.SetNumberAds(5);
    record.SetInterstititialAdsCount(12);
    RunFrames();

    // Counts below ten are padded to two digits.
    EXPECT_THAT(analytics.properties.Lines(),
                ElementsAre("created_timestamp=1700000000", "rv_watched=05", "inter_watched=12"));
}

TEST_F(PlayerRecord, AChangeWithASourceIsAnnouncedAndReported) {
    StartAnalytics();
    Load();
    int goldChanges = 0;
    EventDispatcher::Instance()->RegisterListener(
        EventID::ChangeGold, [&](engine::Component*, const std::any&) { ++goldChanges; });

    registry.AddResource({Item("Resources:Gold:100"), Item("Artifact:12:1")}, "chest", false, false);
    registry.SubResource(Item("Resources:Gold:30"), "shop", "", false);

    // One change comes from the gold earned and one from the gold spent; the artifact does not
    // raise this event.
    EXPECT_EQ(goldChanges, 2);
    EXPECT_THAT(
        analytics.events.Lines(),
        ElementsAre("update_resouce item_category=Resources item_name=Gold source=chest value:100 type=Earn",
                    "update_resouce item_category=Artifact item_name=12 source=chest value:1 type=Earn",
                    "update_resouce item_category=Resources item_name=Gold source=shop value:30 type=Spend"));
}

TEST(Item, ReadsItsTextForm) {
    using Fields = std::tuple<TypeResources, int, int>;
    // The type may be a name or its number. A missing or unreadable value counts as 0.
    const std::pair<const char*, Fields> readable[] = {
        {"Resources:Gold:100", {TypeResources::Resources, 0, 100}},
        {"Resources:Gem", {TypeResources::Resources, 1, 0}},
        {"1:4:-2", {TypeResources::Resources, 4, -2}},
        {"Artifact:12:x", {TypeResources::Artifact, 12, 0}},
    };
    for (const auto& [text, expected] : readable) {
        const Item item(text);
        EXPECT_EQ(Fields(item.type, item.id, item.value), expected) << text;
    }
    // The id is required, names are case-sensitive, and Gold is known as a resource but not as an
    // artifact.
    for (const char* text : {"", "Resources", "resources:0:1", "Resources:gold:1", "Artifact:Gold:1"}) {
        EXPECT_THROW(Item{text}, std::invalid_argument) << text;
    }
}

} // namespace
