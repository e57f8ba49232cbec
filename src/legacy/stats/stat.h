#pragma once

#include <string>
#include <utility>

#include "engine/base/object.h"

namespace legacy {

/// A named number of a character, such as its attack or its speed.
class Stat : public engine::Object {
public:
    Stat() = default;

    const std::string& StatName() const { return _statName; }
    void SetStatName(std::string name) { _statName = std::move(name); }

    /// The value that counts in play.
    virtual float StatValue() const { return StatBaseValue(); }

    /// The value before modifiers. Setting it raises no event.
    virtual float StatBaseValue() const { return _statBaseValue; }
    virtual void SetStatBaseValue(float value) { _statBaseValue = value; }

private:
    std::string _statName;
    float _statBaseValue = 0;
};

} // namespace legacy
