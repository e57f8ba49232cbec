#pragma once

#include <functional>

#include "engine/base/facility.h"
#include "services/service_error.h"

namespace services {

enum class ConsentStatus { NotDetermined, NotRequired, Required, Obtained };

struct ConsentRequestParameters {
    bool underAgeOfConsent = false;
};

/// Asks the player whether ads may be personalised, and remembers the choice. Safe on any thread; each
/// request is answered once, on the service's own thread.
class Consent : public engine::Facility<Consent> {
public:
    using Answer = std::function<void(const MaybeError&)>;

    virtual ~Consent() = default;

    /// Finds out whether this player has to be asked.
    virtual void UpdateInformation(const ConsentRequestParameters& parameters, Answer updated) = 0;
    virtual ConsentStatus Status() const = 0;

    /// The player's latest choice; false before any.
    virtual bool HasConsented() const = 0;

    virtual void LoadForm(Answer loaded) = 0;

    /// Shows the loaded form.
    virtual void ShowForm(Answer dismissed) = 0;

    /// Lets the player change an earlier choice.
    virtual void ShowPrivacyOptionsForm(Answer dismissed) = 0;
};

} // namespace services
