#include "engine/io/json.h"

#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::size_t kMaxDepth = 64;

/// An ordered object finds a member by a linear search, so reading one takes quadratic time.
constexpr int kMaxMembers = 20'000;

constexpr int kIndent = 4;

void CheckLimits(std::string_view text) {
    std::vector<int> memberCounts;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char symbol = text[i];
        if (symbol == '"') {
            inString = !inString;
        } else if (inString) {
            i += symbol == '\\' ? 1 : 0;
        } else if (symbol == '[' || symbol == '{') {
            memberCounts.push_back(0);
        } else if (memberCounts.empty()) {
            continue;
        } else if (symbol == ']' || symbol == '}') {
            memberCounts.pop_back();
        } else if (symbol == ':' && ++memberCounts.back() > kMaxMembers) {
            throw JsonError(fmt::format("an object has more than {} members", kMaxMembers));
        }
        if (memberCounts.size() > kMaxDepth) {
            throw JsonError(fmt::format("nested more than {} levels deep", kMaxDepth));
        }
    }
}

/// Cuts the library's error number off the front of a message, and its quotation of the input off the end.
std::string Describe(const Json::exception& error) {
    std::string_view message = error.what();
    if (const std::size_t numberEnd = message.find("] "); numberEnd != std::string_view::npos) {
        message.remove_prefix(numberEnd + 2);
    }
    return std::string(message.substr(0, message.find("; last read")));
}

} // namespace

Json ParseJson(std::string_view text) {
    CheckLimits(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw JsonError(Describe(error));
    }
}

std::string FormatJson(const Json& value, JsonLayout layout) {
    return value.dump(layout == JsonLayout::Indented ? kIndent : -1, ' ', false,
                      Json::error_handler_t::replace);
}

} // namespace engine
