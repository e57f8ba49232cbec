#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace app {

/// What the optional settings file may set; each key is a field's name. Every address is empty by default, so
/// that nothing leaves the machine.
struct Settings {
    /// Unlocks the developer panel.
    std::string accessCode = "9q";
};
BOOST_DESCRIBE_STRUCT(Settings, (), (accessCode))

} // namespace app
