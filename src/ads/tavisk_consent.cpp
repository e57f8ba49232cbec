/*
 * Runs the consent flow as a chain of service callbacks: a status update first, then a form load
 * and a form show where the status is Required. The branches shown finish in Answer, which passes
 * one bool to the callback that ShowConsentForm stored. That callback is the shared state and is
 * touched under the mutex; the privacy options form bypasses it and only logs its errors.
 */
#include "ads/tavisk_consent.h"

#include <utility>

#include "engine/base/log.h"
#include "services/consent.h"

using services::Consent;
using services::ConsentStatus;
using services::MaybeError;

TaviskConsent& TaviskConsent::Instance() {
    static TaviskConsent instance;
    return instance;
}

void TaviskConsent::ShowConsentForm(Callback onConsentValidated) {
    TaviskConsent& flow = Instance();
    {
        // This scope closes before Request, so the mutex is already free should an answer arrive
        // before Request returns.
        const std::scoped_lock lock(flow._mutex);
        flow._onConsentValidated = std::move(onConsentValidated);
    }
    flow.Request();
}

void TaviskConsent::ShowPrivacyOptionsForm() {
    Consent::Instance().ShowPrivacyOptionsForm([](const MaybeError& error) {
        if (error) {
            engine::LogError("TaviskConsent > ShowPrivacyOptionsForm === Error: {}", error->ToString());
        }
    });
}

void TaviskConsent::Request() {
    Consent::Instance().UpdateInformation({.underAgeOfConsent = false},
                                          std::bind_front(&TaviskConsent::OnConsentInfoUpdated, this));
}

void TaviskConsent::OnConsentInfoUpdated(const MaybeError& error) {
    if (error) {
        engine::LogError("TaviskConsent > OnConsentInfoUpdated === Error: {}", error->ToString());
        Answer(false);
        return;
    }
    Consent& service = Consent::Instance();
    switch (service.Status()) {
    case ConsentStatus::Required:
        service.LoadForm(std::bind_front(&TaviskConsent::OnFormLoaded, this));
        break;
    case ConsentStatus::NotRequired:
        Answer(true);
        break;
    case ConsentStatus::Obtained:
        Answer(service.HasConsented());
        break;
    case ConsentStatus::NotDetermined:
        Answer(false);
        break;
    }
}

void TaviskConsent::OnFormLoaded(const MaybeError& error) {
    if (error) {
        OnFormEnded(error);
    } else {
        Consent::Instance().ShowForm(std::bind_front(&TaviskConsent::OnFormEnded, this));
    }
}

void TaviskConsent::OnFormEnded(const MaybeError& error) {
    if (error) {
        engine::LogError("TaviskConsent > OnConsentInfoUpdated === ConsentForm load error: {}",
                         error->ToString());
    }
    // The && stops at an error, so a failed load or show answers false without asking the service
    // for the choice.
    Answer(!error && Consent::Instance().HasConsented());
}

void TaviskConsent::Answer(bool consent) {
    std::unique_lock lock(_mutex);
    // Copied under the lock and called after the unlock: a callback that calls ShowConsentForm
    // again would otherwise lock a mutex its own thread already holds.
    const Callback callback = _onConsentValidated;
    lock.unlock();
    if (callback) {
        callback(consent);
    }
}
