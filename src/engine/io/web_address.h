#pragma once

#include <string>

namespace engine {

/// Whether nobody can listen in on a request to `url`: it is `https`, or `http` to this very machine.
bool IsSecureAddress(const std::string& url);

/// `base` without the slashes at its end, so that a path that starts with one can follow it.
std::string WithoutTrailingSlashes(std::string base);

} // namespace engine
