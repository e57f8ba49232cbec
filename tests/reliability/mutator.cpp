/*
 * Makes an altered copy of a text by one to four random changes. In four of five calls a text that
 * parses as JSON is changed as a tree and written out as JSON again, so that the damage gets past
 * the parser to the code behind it. Otherwise single bytes and runs of bytes are cut, replaced or
 * inserted. All choices come from the caller's dice, so equal dice and text give an equal result.
 */
#include "reliability/mutator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/json.h"

namespace soak {
namespace {

using engine::Json;
using namespace std::string_view_literals;

// Each entry must be a valid JSON text, because MutateValue parses it. The inner quotes therefore
// belong to the entries that are strings.
constexpr std::array kOddValues{"0",
                                "1",
                                "-1",
                                "0.45",
                                "1e-30",
                                "25",
                                "100",
                                "-100",
                                "2147483647",
                                "-2147483648",
                                "4294967296",
                                "9223372036854775807",
                                "-9223372036854775808",
                                "18446744073709551615",
                                "3e38",
                                "1e300",
                                "null",
                                "true",
                                "false",
                                "[]",
                                "{}",
                                "[[]]",
                                "[null]",
                                R"("")",
                                R"("null")",
                                R"("-1")",
                                R"("{0} {} %n")",
                                R"("../../x")",
                                R"("9999999999.0.1")",
                                R"("\u0000\ud83d\ude00")"};

// The suffix keeps the length of each piece; without it the zero byte would read as an empty
// string.
constexpr std::array kOddBytes{
    "\0"sv, "\xff"sv, "\xc3"sv, "\xef\xbb\xbf"sv, "\""sv, "\\"sv, "\n"sv, "\r\n"sv, ","sv, "~"sv,
    "."sv,  "-"sv,    "["sv,    "{\"a\":"sv,      "9"sv,  "e9"sv, " "sv};

// Lists the node itself and everything below it. The pointers hold only until the tree changes
// shape, so they are collected anew for each change.
void Collect(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    if (node.is_structured()) {
        for (Json& child : node) {
            Collect(child, nodes);
        }
    }
}

// Once in twenty calls the answer lies between 0 and many - 1, so a piece may also be left out
// altogether.
int Repeats(Dice& dice, int many) {
    return dice.OneIn(20) ? dice.Below(many) : 1;
}

/// A change of the kind that leaves a file plausible.
void Nudge(Json& node, Dice& dice) {
    if (node.is_number_float()) {
        // The shift is at most 1 times a power of ten from 0.0001 to 10.
        node = node.get<double>() + dice.Between(-1, 1) * std::pow(10.0, dice.Below(6) - 4);
    } else if (node.is_number()) {
        // Moves by -4 to 4. Unsigned arithmetic wraps without an overflow error, and the cast
        // brings negatives back: -3 with a draw of 5 becomes -2.
        node = static_cast<std::int64_t>(node.get<std::uint64_t>() + dice.Below(9) - 4);
    } else if (node.is_boolean()) {
        node = !node.get<bool>();
    } else if (node.is_string()) {
        // Goes back to the start, so JSON held inside a string can be changed as a tree as well.
        node = Mutate(node.get<std::string>(), dice);
    } else if (node.is_array() && !node.empty() && dice.OneIn(2)) {
        // A copy, since the insertion may move the array's elements while they are being read.
        const Json element = dice.Pick(node);
        node.insert(node.end(), Repeats(dice, 600), element);
    } else if (!node.empty()) {
        node.erase(std::next(node.begin(), dice.Below(node.size())));
    }
}

void MutateValue(Json& root, Dice& dice) {
    std::vector<Json*> nodes;
    Collect(root, nodes);
    Json& node = *dice.Pick(nodes);
    const int choice = dice.Below(8);
    if (choice == 0) {
        // The copy is made first, because the picked node may lie inside the one being replaced,
        // or contain it.
        node = Json(*dice.Pick(nodes));
    } else if (choice <= 2) {
        const std::string_view odd = dice.Pick(kOddValues);
        // For a string, half the draws keep the odd value as plain characters: null becomes the
        // text "null" and not a JSON null.
        node = node.is_string() && dice.OneIn(2) ? Json(odd) : Json::parse(odd);
    } else {
        Nudge(node, dice);
    }
}

void MutateBytes(std::string& text, Dice& dice) {
    // May equal the length, which all the operations below accept as the end of the text.
    const auto at = static_cast<std::size_t>(dice.Below(text.size() + 1));
    const auto length = static_cast<std::size_t>(dice.Below(12));
    std::string inserted;
    switch (dice.Below(6)) {
    case 0:
        text.resize(at);
        return;
    case 1:
        text.replace(at, 1, 1, static_cast<char>(dice.Below(256)));
        return;
    case 2:
        text.erase(at, length);
        return;
    case 3:
        inserted = text.substr(dice.Below(text.size() + 1), length);
        break;
    case 4:
        inserted = dice.Pick(kOddValues);
        break;
    default:
        inserted = dice.Pick(kOddBytes);
    }
    std::string run;
    // Usually one copy, but now and then up to 49,999, which for "[" makes very deep nesting.
    for (int count = Repeats(dice, 50'000); count > 0; --count) {
        run += inserted;
    }
    text.insert(at, run);
}

} // namespace

std::string Mutate(std::string text, Dice& dice) {
    const int changes = 1 + dice.Below(4);
    if (!dice.OneIn(5)) {
        try {
            // Parsed into a separate value, so the text is still whole for the byte changes if
            // parsing fails.
            Json json = engine::ParseJson(text);
            for (int i = 0; i < changes; ++i) {
                MutateValue(json, dice);
            }
            return engine::FormatJson(json);
        } catch (const engine::JsonError&) {
            // Not JSON: its bytes are changed instead.
        }
    }
    for (int i = 0; i < changes; ++i) {
        MutateBytes(text, dice);
    }
    return text;
}

} // namespace soak
