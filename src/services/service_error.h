#pragma once

#include <optional>
#include <string>

namespace services {

/// Why an outside service could not do what it was asked. The codes are that service's own.
struct ServiceError {
    int code = 0;
    std::string message;

    std::string ToString() const { return message + " (code " + std::to_string(code) + ")"; }
};

/// None means success.
using MaybeError = std::optional<ServiceError>;

} // namespace services
