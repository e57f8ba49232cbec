#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/facility.h"
#include "services/dependency_status.h"

namespace services {

/// A named value of an analytics event.
struct Parameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    Parameter(std::string_view name, Value value) : name(name), value(std::move(value)) {}

    std::string name;
    Value value;
};

using Parameters = std::vector<Parameter>;

/// The first analytics service: events with typed parameters, and properties of the player.
/// Call it on the main thread.
class Analytics : public engine::Facility<Analytics> {
public:
    virtual ~Analytics() = default;

    /// Checks, and mends where it can, what the service needs. Answers once, on a worker thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;

    virtual void SetCollectionEnabled(bool enabled) = 0;

    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetCurrentScreen(std::string_view screenName, std::string_view screenClass) = 0;
};

} // namespace services
