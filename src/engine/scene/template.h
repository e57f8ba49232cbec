#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

/// A recipe for an object. `World::Instantiate` makes an empty object of this name and hands it to `build`,
/// which gives it components and children.
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;
};

} // namespace engine
