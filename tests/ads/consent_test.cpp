/*
 * Checks which answer `TaviskConsent` gives for each consent status, failing step and overlapping
 * request, using a fake consent service. `Ask` starts a request, runs frames and returns every
 * answer received, so a one-element list also proves that the callback did not run twice.
 */
#include <gmock/gmock.h>

#include "ads/tavisk_consent.h"
#include "support/service_bench.h"

namespace {

using services::ConsentStatus;
using support::FakeConsent;
using testing::ElementsAre;

struct ConsentFlow : testing::Test, support::ServiceBench {
    // The callback writes to a local vector, so a request must answer within these five frames.
    // The log is cleared first so that errors can be matched for one request alone.
    std::vector<bool> Ask() {
        log.Clear();
        std::vector<bool> answers;
        TaviskConsent::ShowConsentForm([&](bool consent) { answers.push_back(consent); });
        RunFrames(5);
        return answers;
    }

    FakeConsent& service = fakes.consent;
};

TEST_F(ConsentFlow, AnswersOnceWithThePlayersChoiceWhereThereIsOne) {
    struct Case {
        ConsentStatus status;
        bool choice;
        bool answer;
        int forms;
    };
    // A form appears only when consent is required. An obtained choice is passed on as it stands,
    // "not required" answers yes even against a stored no, and "not determined" answers no even
    // against a stored yes.
    const std::vector<Case> cases = {
        {ConsentStatus::Required, true, true, 1},     {ConsentStatus::Required, false, false, 1},
        {ConsentStatus::Obtained, true, true, 0},     {ConsentStatus::Obtained, false, false, 0},
        {ConsentStatus::NotRequired, false, true, 0}, {ConsentStatus::NotDetermined, true, false, 0},
    };
    for (const Case& each : cases) {
        service.status = each.status;
        service.choice = each.choice;
        const int formsBefore = service.form.Count();
        EXPECT_THAT(Ask(), ElementsAre(each.answer));
        EXPECT_EQ(service.form.Count() - formsBefore, each.forms);
    }
}

TEST_F(ConsentFlow, AFailureAtAnyStepIsLoggedAndAnswersNo) {
    const std::string start = "TaviskConsent > OnConsentInfoUpdated === ";
    for (auto* step : {&service.update, &service.formLoad, &service.form}) {
        step->WillAnswer(services::ServiceError{2, "offline"});
        EXPECT_THAT(Ask(), ElementsAre(false));
        const std::string kind = step == &service.update ? "Error" : "ConsentForm load error";
        EXPECT_THAT(log.Errors(), ElementsAre(start + kind + ": offline (code 2)"));
        // The step has to succeed again, or the next round would stop here and not reach its own
        // step.
        step->WillAnswer(std::nullopt);
    }
}

TEST_F(ConsentFlow, ARunningRequestAnswersThroughTheNewestCallbackIfAny) {
    TaviskConsent::ShowConsentForm({});
    RunFrames(5);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    TaviskConsent::ShowConsentForm([](bool) { ADD_FAILURE() << "replaced"; });
    // The request before this one has not had a frame yet. Both finish through the newer callback,
    // hence two answers, and the replaced one never runs.
    EXPECT_THAT(Ask(), ElementsAre(true, true));
}

} // namespace
