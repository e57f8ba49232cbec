#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace app {

/// What the optional settings file may set; each key is a field's name. Every address is empty by default, so
/// that nothing leaves the machine.
struct Settings {
    /// Unlocks the developer panel.
    std::string accessCode = "9q";

    /// Six ASCII letters, for a caller of the toolkit to hand to `EncryptHelper::SetKey`.
    std::string cipherKey = "Thread";
};
BOOST_DESCRIBE_STRUCT(Settings, (), (accessCode, cipherKey))

} // namespace app
