#pragma once

#include <boost/describe/enum.hpp>

namespace services {

/// Whether the device has what the analytics and remote-configuration services need.
BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, UnavailableDisabled, UnavailableMissing,
                        UnavailableOutdated, UnavailableOther)

} // namespace services
