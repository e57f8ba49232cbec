#pragma once

#include <atomic>
#include <memory>

#include "services/consent.h"
#include "services/local/service_journal.h"
#include "services/local/service_thread.h"

namespace services {

/// Asks every player once, on a house card, and keeps the choice in the plain preferences.
class LocalConsent final : public Consent {
public:
    explicit LocalConsent(std::shared_ptr<Journal> journal) : _journal(std::move(journal), "consent") {}

    void UpdateInformation(const ConsentRequestParameters& parameters, Answer updated) override;
    ConsentStatus Status() const override;
    bool HasConsented() const override;
    void LoadForm(Answer loaded) override;
    void ShowForm(Answer dismissed) override;
    void ShowPrivacyOptionsForm(Answer dismissed) override;

private:
    void OpenForm(const Answer& dismissed);
    void Reply(Answer answer, MaybeError error = std::nullopt);

    ServiceJournal _journal;
    std::atomic<bool> _updated = false;
    ServiceThread _thread;
};

} // namespace services
