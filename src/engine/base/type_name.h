#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name of a type with its namespaces, as written in the source.
std::string FullTypeName(const std::type_info& type);

/// The name of a type without its namespaces.
std::string SimpleTypeName(const std::type_info& type);

} // namespace engine
