#pragma once

#include <cstdint>
#include <string>

#include "engine/io/json.h"

namespace publisher {

/// A remote value as text: "5", "True", a text as it is, null as "", and anything else as its JSON.
std::string ConfigValueText(const engine::Json& value);

/// Converts a remote value to the type of `field`: texts, numbers and truth values each convert to the others
/// where that makes sense. Otherwise it throws, and `field` stays as it is.
void AssignConfigValue(const engine::Json& value, std::string& field);
void AssignConfigValue(const engine::Json& value, bool& field);
void AssignConfigValue(const engine::Json& value, int& field);
void AssignConfigValue(const engine::Json& value, std::int64_t& field);
void AssignConfigValue(const engine::Json& value, float& field);
void AssignConfigValue(const engine::Json& value, double& field);

} // namespace publisher
