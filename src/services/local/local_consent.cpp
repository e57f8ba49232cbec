/*
 * Asks for consent with a local form and keeps the answer in the preferences under a single key.
 * That the key exists means the player has answered; its value is the answer. The form opens in a
 * task on the main thread, and replies go out on the service's thread.
 */
#include "services/local/local_consent.h"

#include "engine/io/preferences.h"
#include "engine/scene/main_thread.h"
#include "services/local/house_card.h"

namespace services {
namespace {

using engine::PlainPreferences;

constexpr std::string_view kChoiceKey = "consent_form_choice";

} // namespace

void LocalConsent::UpdateInformation(const ConsentRequestParameters& parameters, Answer updated) {
    _journal.Call("update_information", {{"under_age", parameters.underAgeOfConsent ? "true" : "false"}});
    _updated = true;
    Reply(std::move(updated));
}

ConsentStatus LocalConsent::Status() const {
    // Until `UpdateInformation` is called on this object, a choice stored earlier does not count
    // here, though `HasConsented` already reads it.
    if (!_updated) {
        return ConsentStatus::NotDetermined;
    }
    // A refusal is an answer too: with false stored, this gives `Obtained` while `HasConsented`
    // gives false.
    return PlainPreferences::Instance().HasKey(kChoiceKey) ? ConsentStatus::Obtained
                                                           : ConsentStatus::Required;
}

bool LocalConsent::HasConsented() const {
    return PlainPreferences::Instance().GetBool(kChoiceKey);
}

void LocalConsent::LoadForm(Answer loaded) {
    _journal.Call("load_form");
    Reply(std::move(loaded));
}

void LocalConsent::ShowForm(Answer dismissed) {
    _journal.Call("show_form");
    // A card may only be opened on the main thread, but this call may come from another.
    engine::MainThread::Instance().Post([this, dismissed = std::move(dismissed)] { OpenForm(dismissed); });
}

void LocalConsent::ShowPrivacyOptionsForm(Answer dismissed) {
    ShowForm(std::move(dismissed));
}

void LocalConsent::OpenForm(const Answer& dismissed) {
    HouseCard* form = HouseCard::Open(house_templates::kConsentForm);
    if (form == nullptr) {
        Reply(dismissed, HouseCard::CannotOpen());
        return;
    }
    form->onClosed.Add([this, dismissed](bool accepted) {
        // Stored before the reply is posted, so a caller that asks `HasConsented` in its answer
        // gets the new choice. A form closed without an argument counts as a refusal, since
        // `Close` defaults to false.
        PlainPreferences::Instance().SetBool(kChoiceKey, accepted);
        _journal.Switch("choice", accepted);
        Reply(dismissed);
    });
}

void LocalConsent::Reply(Answer answer, MaybeError error) {
    _thread.Post(std::bind_front(std::move(answer), std::move(error)));
}

} // namespace services
