#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/facility.h"

namespace services {

struct InstallReferrerError {
    int responseCode = 0;
    std::optional<std::string> exceptionMessage;
};

struct InstallDetails {
    std::optional<std::string> referrer;
    std::optional<InstallReferrerError> error;
};

/// The store's record of the link that led to this install. Main thread only, its answer included.
class InstallReferrer : public engine::Facility<InstallReferrer> {
public:
    virtual ~InstallReferrer() = default;

    virtual void GetDetails(std::function<void(const InstallDetails&)> answer) = 0;
};

} // namespace services
