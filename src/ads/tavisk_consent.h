#pragma once

#include <functional>
#include <mutex>

#include "services/service_error.h"

/// Asks the player for consent to personalised ads, where the consent service wants that.
class TaviskConsent {
public:
    using Callback = std::function<void(bool)>;

    static TaviskConsent& Instance();

    /// Answers once, on the consent service's thread: the player's choice, now or earlier; true where none is
    /// needed; false when that is not known or anything fails. The callback may be empty, and replaces that
    /// of a request which is still running.
    static void ShowConsentForm(Callback onConsentValidated);

    /// Lets the player change the choice.
    static void ShowPrivacyOptionsForm();

    /// The steps of `ShowConsentForm`.
    void Request();
    void OnConsentInfoUpdated(const services::MaybeError& error);

private:
    TaviskConsent() = default;

    void OnFormLoaded(const services::MaybeError& error);
    void OnFormEnded(const services::MaybeError& error);
    void Answer(bool consent);

    /// The main thread replaces the callback while the service's thread may be reading it.
    std::mutex _mutex;
    Callback _onConsentValidated;
};
