/*
 * Turns the compiler's type names into readable ones.
 */
#include "engine/base/type_name.h"

#include <boost/core/demangle.hpp>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first '<' skips colons inside template arguments: a::B<c::D> gives
    // B<c::D>.
    const std::size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

} // namespace engine
