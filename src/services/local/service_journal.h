#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "services/local/journal.h"

namespace services {

/// One service's pen for the shared `Journal`. Safe on any thread.
class ServiceJournal {
public:
    /// `service` must be a literal.
    ServiceJournal(std::shared_ptr<Journal> journal, std::string_view service)
        : _journal(std::move(journal)), _service(service) {}

    /// An analytics event.
    void Event(std::string_view name, const Parameters& parameters = {}) const {
        _journal->Write(_service, "event", name, parameters);
    }

    /// Anything else that the service is told or asked.
    void Call(std::string_view name, const Parameters& parameters = {}) const {
        _journal->Write(_service, "call", name, parameters);
    }

    /// A call that carries one switch.
    void Switch(std::string_view name, bool on) const { Call(name, {{"value", on ? "true" : "false"}}); }

private:
    std::shared_ptr<Journal> _journal;
    std::string_view _service;
};

} // namespace services
