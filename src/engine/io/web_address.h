#pragma once

#include <string>

namespace engine {

/// Whether nobody can listen in on a request to `url`: it is `https`, or `http` to this very machine.
bool IsSecureAddress(const std::string& url);

} // namespace engine
