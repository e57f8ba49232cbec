/*
 * Drives launches through the consent step and checks which answer is stored and handed to ad
 * mediation. A loopback server plays the geolocation service; its reply decides whether the
 * consent form comes up, and the outcome of the form then decides the answer. Server, settings and
 * fakes are set up before Launch, because loading consults them as it runs. A stored answer skips
 * both the server and the form.
 */
#include "startup/start_up_test.h"

namespace {

using namespace std::chrono_literals;
using support::ClickWhenReady;
using support::LoopbackServer;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kGermany = R"({"status":"success","countryCode":"DE"})";

enum class Form { NotShown, Accepted, Declined, Fails };

/// A server that keeps the connection open, sending nothing or next to nothing, until the request gives up.
bool HoldsItsAnswerBack(const LoopbackServer::Reply& reply) {
    using enum LoopbackServer::Misbehaviour;
    return reply.misbehaviour == Hang || reply.misbehaviour == Trickle;
}

// The geolocation reply and the form's outcome are the input; consent and logsAnError are what
// must come of them.
struct ConsentCase {
    const char* name;
    LoopbackServer::Reply geolocation;
    Form form;
    bool consent;
    bool logsAnError = false;
};

class FirstConsent : public StartUp, public testing::WithParamInterface<ConsentCase> {};

TEST_P(FirstConsent, IsStoredAndPassedOnBeforeAdsStart) {
    const ConsentCase& example = GetParam();
    Geolocate(example.geolocation);
    // Written as base addresses often are.
    settings.geolocationUrl += "/";
    // An ampersand left as it is would end the parameter early, so the request must carry it as
    // %26.
    settings.geolocationKey = "top&secret";
    fakes.consent.form.Hold();
    // A failing form leaves the choice at true, so the refusal expected there must come from the
    // error, not from the choice.
    fakes.consent.choice = example.form != Form::Declined;
    Launch();

    if (HoldsItsAnswerBack(example.geolocation)) {
        // Loading goes on while the server holds back; a frame that waited for it would settle the consent.
        ASSERT_TRUE(AwaitThreads([this] { return !server->Requests().empty(); }));
        RunFor(1s);
        EXPECT_EQ(StoredConsent(), std::nullopt);
    }
    // The form is on hold, so one that came up in a NotShown case would stay unanswered and keep
    // the game from starting.
    if (example.form != Form::NotShown) {
        ASSERT_TRUE(AwaitThreads([this] { return fakes.consent.form.Count() > 0; }));
        RunFor(5s);
        // Nothing starts by a side door while the player decides.
        EXPECT_EQ(fakes.mediation.start.Count(), 0);
        EXPECT_EQ(fakes.appOpenAds.start.Count(), 0);
        EXPECT_EQ(fakes.analytics.dependencies.Count(), 0);
        EXPECT_THAT(fakes.secondAnalytics.setUp.Lines(), IsEmpty());
        EXPECT_EQ(fakes.remoteConfig.fetch.Count(), 0);
        fakes.consent.form.AnswerOnWorker(
            example.form == Form::Fails ? services::MaybeError(services::ServiceError{}) : std::nullopt);
    }
    ASSERT_TRUE(AwaitThreads(InGame));

    EXPECT_EQ(StoredConsent(), example.consent);
    EXPECT_EQ(fakes.mediation.consent, example.consent);
    // The slash added to the base address must not be doubled.
    EXPECT_EQ(server->Requests().at(0).url, "/json/?key=top%26secret");
    EXPECT_EQ(!log.Errors().empty(), example.logsAnError);
    // The NotJson reply repeats the key both plain and encoded, so quoting that reply in the log
    // would fail here.
    EXPECT_THAT(log.Lines(), Each(Not(HasSubstr("secret"))));
}

// Without a country that calls for the form, consent is taken as given. Lower-case gb does not
// count as GB, and ErrorStatus sends the German body with status 500 to show that the body is then
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Answers, FirstConsent,
    testing::Values(
        ConsentCase{"Accepted", {.body = R"({"countryCode":"GB"})"}, Form::Accepted, true},
        ConsentCase{"Declined", {.body = kGermany}, Form::Declined, false},
        ConsentCase{"FormFails", {.body = kGermany}, Form::Fails, false, true},
        ConsentCase{"OtherCountry", {.body = R"({"countryCode":"US"})"}, Form::NotShown, true},
        ConsentCase{"LowerCaseCountry", {.body = R"({"countryCode":"gb"})"}, Form::NotShown, true},
        ConsentCase{"NotJson", {.body = "Bad key top&secret in ?key=top%26secret"}, Form::NotShown, true},
        ConsentCase{"ErrorStatus", {.status = 500, .body = kGermany}, Form::NotShown, true, true},
        ConsentCase{
            "Flood", {.misbehaviour = LoopbackServer::Misbehaviour::Flood}, Form::NotShown, true, true},
        ConsentCase{
            "CutOff", {.misbehaviour = LoopbackServer::Misbehaviour::BreakOff}, Form::NotShown, true, true},
        // The request's own time limit, 10 s, keeps a silent or trickling server from holding the game back.
        ConsentCase{
            "Silent", {.misbehaviour = LoopbackServer::Misbehaviour::Hang}, Form::NotShown, true, true},
        ConsentCase{
            "Trickle", {.misbehaviour = LoopbackServer::Misbehaviour::Trickle}, Form::NotShown, true, true}),
    kCaseName);

TEST_F(StartUp, AStoredRefusalIsPassedOnWithoutAskingAnyone) {
    Geolocate({.body = kGermany});
    store.SetBool(SceneLoadData::kConsentKey, false);
    Launch();
    ASSERT_TRUE(RunUntil(InGame));

    EXPECT_EQ(fakes.mediation.consent, false);
    EXPECT_TRUE(server->Requests().empty());
    EXPECT_EQ(fakes.consent.update.Count(), 0);
}

TEST_F(StartUp, TheScenesOwnConsentPanelLinksOutAndTakesOneAnswer) {
    Geolocate({.body = kGermany});
    settings.privacyPolicyUrl = "https://example.org/privacy";
    settings.homePageUrl = "https://example.org";
    fakes.consent.form.Hold();
    Launch();
    ASSERT_TRUE(AwaitThreads([this] { return fakes.consent.form.Count() > 0; }));
    const SceneLoadData& loader = *engine::World::Instance().FindComponent<SceneLoadData>();
    // The panel is opened by hand while the form stays on hold to the end, so it is the panel's
    // answer that lets the game start.
    loader.popup->SetActive(true);

    for (const char* button : {"Privacy policy", "Web site", "Don't allow"}) {
        ClickWhenReady(*this, button);
    }
    // Raises the event directly, as a second answer after the refusal; the refusal must stand.
    loader.allow->onClick.Raise();

    EXPECT_TRUE(RunUntil(InGame));
    EXPECT_THAT(device.openedUrls, ElementsAre(settings.privacyPolicyUrl, settings.homePageUrl));
    EXPECT_EQ(StoredConsent(), false);
    EXPECT_EQ(fakes.mediation.consent, false);
}

} // namespace
