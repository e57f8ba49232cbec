/*
 * Raises the error for going through a reference whose target is gone.
 */
#include "engine/base/object.h"

#include <stdexcept>

#include "engine/base/type_name.h"

namespace engine {

void ThrowAbsent(const std::type_info& type) {
    throw std::runtime_error("Use of a missing or destroyed object: " + FullTypeName(type));
}

} // namespace engine
