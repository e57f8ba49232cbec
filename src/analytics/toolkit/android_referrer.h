#pragma once

#include <functional>
#include <string>

namespace AndroidReferrer {

using TextCallback = std::function<void(const std::string&)>;

/// Asks the store for the link that led to this install. `success` gets it; `fail`, which may be empty, gets
/// the cause of an error. An install without such a link calls neither.
void GetInstallReferrer(TextCallback success, TextCallback fail);

} // namespace AndroidReferrer
