#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json_record.h"

/// A list as a JSON object: {"Items":[...]}.
namespace JsonHelper {

template <class T>
struct Wrapper {
    std::vector<T> Items;

    BOOST_DESCRIBE_CLASS(Wrapper, (), (Items), (), ())
};

/// Throws `engine::JsonError` for a text that is malformed or does not fit.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    return engine::FromJson<Wrapper<T>>(json).Items;
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    return engine::ToJson(Wrapper<T>{array},
                          prettyPrint ? engine::JsonLayout::Indented : engine::JsonLayout::Compact);
}

} // namespace JsonHelper
