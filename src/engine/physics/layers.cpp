/*
 * Keeps a name for each layer and a row of bits for the layers it does not meet, so that rows of
 * zeros let all meet.
 */
#include "engine/physics/layers.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

void Layers::SetName(int layer, std::string name) {
    _names.at(layer) = std::move(name);
}

int Layers::Named(std::string_view name) const {
    const auto* found = std::ranges::find(_names, name);
    if (found == _names.end()) {
        throw std::invalid_argument(fmt::format("There is no physics layer named '{}'", name));
    }
    return static_cast<int>(found - _names.begin());
}

void Layers::SetMeeting(int first, int second, bool meet) {
    // Written both ways, since `Meet` reads only the row of its first argument.
    _apart.at(first).set(second, !meet);
    _apart.at(second).set(first, !meet);
}

void Layers::SeparateAll() {
    for (auto& apart : _apart) {
        apart.set();
    }
}

} // namespace engine
