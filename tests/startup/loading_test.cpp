/*
 * Runs the loading scene from launch to the game and checks what the player sees, what is kept and
 * what a quit leaves behind. The path leads through the update check and the consent to a counter
 * in the status text. Tests prepare stores and fakes before Launch, then let the game run for a
 * time, for some frames or until a condition holds. Loader and Player look their objects up in the
 * running game, so they need a Launch first.
 */
#include "data/game_manager.h"
#include "startup/start_up_test.h"
#include "ui/localization/localization.h"

namespace {

using namespace std::chrono_literals;
using services::UpdateAvailability;
using support::ClickWhenReady;
using support::IsClickable;
using support::IsShown;
using support::ShownText;
using testing::ElementsAre;
using testing::IsEmpty;
using UtilityGame::DataCreatePlayerObscured;

constexpr const char* kStoredRecord = R"({"createdTimestamp":1000,"numberAds":4})";

SceneLoadData& Loader() {
    return *engine::World::Instance().FindComponent<SceneLoadData>();
}

const DataCreatePlayer& Player() {
    return *GameManager::Instance()->dataCreatePlayer;
}

TEST_F(StartUp, AFirstRunCountsUpToTheGameWithoutTheNetwork) {
    const auto launchTime = clock.UtcNow().time_since_epoch() / 1s;
    Launch();
    std::vector<std::string> texts;

    // The condition also records the status, adding a text only when it differs from the last one,
    // so a text that stays for many frames is listed once.
    ASSERT_TRUE(RunUntil([&] {
        const std::string text = IsShown("Status") ? ShownText("Status") : "";
        if (!text.empty() && (texts.empty() || texts.back() != text)) {
            texts.push_back(text);
        }
        return InGame();
    }));

    // The colon goes round in four steps; the fifth Loading text equals the first and shows the
    // wrap.
    EXPECT_THAT(texts, ElementsAre("Checking for Update", "Loading . : . .", "Loading . . : .",
                                   "Loading . . . :", "Loading : . . .", "Loading . : . ."));
    EXPECT_EQ(Player().CreatedTimestamp(), launchTime);
    EXPECT_EQ(StoredConsent(), true);
    EXPECT_TRUE(fakes.analytics.collectionEnabled);
    EXPECT_EQ(fakes.mediation.start.Count(), 1);
    EXPECT_EQ(fakes.remoteConfig.fetch.Count(), 1);
    EXPECT_THAT(http.Requests(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(StartUp, AReturningPlayerKeepsTheStampAndTheChosenLanguage) {
    store.SetString(DataCreatePlayerObscured, kStoredRecord);
    // The language is in the plain preferences, the player's record in the obscured ones. The
    // stored language must win over the Russian locale.
    engine::PlainPreferences::Instance().SetString("LanguageSetting", "Japanese");
    device.localeName = "ru_RU.UTF-8";
    Launch();
    ASSERT_TRUE(RunUntil(InGame));

    EXPECT_EQ(Player().CreatedTimestamp(), 1000);
    EXPECT_EQ(Localization::Current().LocalCultureInfo().name, "ja");
}

TEST_F(StartUp, BadSettingsFallBackToTheDevicesLanguageAndToNoWait) {
    // Language names are matched by case, so this one is unknown and ru_RU.UTF-8 gives ru.
    engine::PlainPreferences::Instance().SetString("LanguageSetting", "japanese");
    device.localeName = "ru_RU.UTF-8";
    Launch();
    // The component is there once the scene is loaded, so this has to follow Launch.
    Loader().minLoadTime = -1;

    EXPECT_TRUE(RunUntil(InGame, 0.2s));
    EXPECT_EQ(Localization::Current().LocalCultureInfo().name, "ru");
}

TEST_F(StartUp, AFailedUpdateCheckIsSkippedAndItsPulseEnds) {
    fakes.storeUpdates.info.Hold();
    Launch();
    RunFor(0.5s);
    EXPECT_LT(Loader().loadingText->Alpha(), 0.3F);

    // The error outweighs the Available beside it: no update panel may hold the game.
    fakes.storeUpdates.info.Answer(UpdateAvailability::Available, services::ServiceError{});
    RunFrames(10);

    EXPECT_EQ(Loader().loadingText->Alpha(), 1);
    EXPECT_TRUE(RunUntil(InGame));
}

TEST_F(StartUp, AnAvailableUpdateHoldsTheGameUntilItIsDeclined) {
    fakes.storeUpdates.info.WillAnswer(UpdateAvailability::Available, std::nullopt);
    Launch();
    RunFor(2.4s);
    // The status is gone by now, but the panel's button does not take clicks yet; ClickWhenReady
    // waits for that.
    EXPECT_FALSE(IsShown("Status"));
    EXPECT_FALSE(IsClickable("Not now"));

    ClickWhenReady(*this, "Update");
    // Starting the update does not let the game go on, and the panel can still be declined
    // afterwards.
    RunFor(10s);
    ASSERT_EQ(fakes.storeUpdates.startedUpdates.size(), 1U);
    EXPECT_EQ(fakes.storeUpdates.startedUpdates[0].kind, services::UpdateKind::Immediate);
    EXPECT_EQ(fakes.mediation.start.Count(), 0);

    ClickWhenReady(*this, "Not now");
    EXPECT_FALSE(IsShown("Update panel"));
    EXPECT_TRUE(IsShown("Status"));
    EXPECT_TRUE(RunUntil(InGame));
}

enum class Wait { FirstFrame, UpdateCheck, UpdatePanel, Geolocation, ConsentForm, Counter };

struct QuitCase {
    const char* name;
    Wait wait;
};

class QuitWhileLoading : public StartUp, public testing::WithParamInterface<QuitCase> {
protected:
    /// Launches the game on a way that ends in the wait, and answers whether it got there.
    bool RunInto(Wait wait) {
        std::function<bool()> arrived = [] { return true; };
        switch (wait) {
        case Wait::FirstFrame:
            break;
        case Wait::UpdateCheck:
            fakes.storeUpdates.info.Hold();
            arrived = [this] { return fakes.storeUpdates.info.Count() > 0; };
            break;
        case Wait::UpdatePanel:
            fakes.storeUpdates.info.WillAnswer(UpdateAvailability::Available, std::nullopt);
            arrived = [] { return IsClickable("Update"); };
            break;
        case Wait::Geolocation:
            Geolocate({.misbehaviour = support::LoopbackServer::Misbehaviour::Hang});
            arrived = [this] { return !server->Requests().empty(); };
            break;
        case Wait::ConsentForm:
            Geolocate({.body = R"({"countryCode":"DE"})"});
            useLocalServices = true;
            arrived = [] { return IsShown("Decline"); };
            break;
        case Wait::Counter:
            arrived = [] { return ShownText("Status").starts_with("Loading"); };
            break;
        }
        // Holds and answers are in place by now; set later, they could miss a call made during the
        // launch.
        Launch();
        // Reaching the game would mean that the launch ran past the wait.
        return AwaitThreads(arrived) && !InGame();
    }
};

TEST_P(QuitWhileLoading, LosesNothingAndDecidesNothing) {
    store.SetString(DataCreatePlayerObscured, kStoredRecord);
    store.SetInt("coin", 250);
    ASSERT_TRUE(RunInto(GetParam().wait));

    Close();

    EXPECT_EQ(UtilityGame::LoadDataCreatePlayer().NumberAds(), 4);
    EXPECT_EQ(store.GetInt("coin"), 250);
    // The counter comes after the consent is settled. A quit at an earlier wait must leave no
    // answer stored, so that the next launch decides afresh.
    EXPECT_EQ(StoredConsent().has_value(), GetParam().wait == Wait::Counter);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Waits, QuitWhileLoading,
    testing::Values(QuitCase{"FirstFrame", Wait::FirstFrame}, QuitCase{"UpdateCheck", Wait::UpdateCheck},
                    QuitCase{"UpdatePanel", Wait::UpdatePanel}, QuitCase{"Geolocation", Wait::Geolocation},
                    QuitCase{"ConsentForm", Wait::ConsentForm}, QuitCase{"Counter", Wait::Counter}),
    kCaseName);

} // namespace
