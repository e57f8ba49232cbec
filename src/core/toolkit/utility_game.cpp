/*
 * Pauses play through the time scale, checks the network, and converts between text and items,
 * messages, times and short number labels. The functions do not build on each other. Bad input is
 * handled differently: `ConvertStringTime` throws, while `FormatPacked` answers with a fixed text.
 */
#include "core/toolkit/utility_game.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include <boost/algorithm/string/split.hpp>
#include <fmt/format.h>

#include "engine/base/calendar.h"
#include "engine/base/parse_number.h"
#include "engine/base/saturate.h"
#include "engine/io/device.h"
#include "engine/scene/time.h"

namespace UtilityGame {
namespace {

constexpr int kFirstEnemyId = 1000;

struct Abbreviation {
    float from;
    float tenth; ///< Of the unit that the suffix stands for.
    char suffix;
};

// Ordered from the largest down, because the first entry whose `from` is reached wins. The last
// one starts at 10000, so 9999 is still printed in full.
constexpr std::array<Abbreviation, 4> kAbbreviations{
    {{1e12F, 1e11F, 'T'}, {1e9F, 1e8F, 'B'}, {1e6F, 1e5F, 'M'}, {1e4F, 1e2F, 'K'}}};

} // namespace

void PauseGame() {
    engine::Time::Instance().SetScale(0);
    IsGamePause = true;
}

void UnPauseGame() {
    engine::Time::Instance().SetScale(1);
    IsGamePause = false;
}

bool IsNoneConnectInternet() {
    return !engine::Device::Instance().IsNetworkReachable();
}

std::vector<Item> GetItemsFromString(std::string_view data) {
    std::vector<std::string> pieces;
    boost::split(pieces, data, [](char symbol) { return symbol == '~'; });
    // Empty data still makes one empty piece, so it does not lead to an empty list.
    return {pieces.begin(), pieces.end()};
}

std::string FormatPacked(std::string_view format, fmt::format_args args) {
    try {
        return fmt::vformat(format, args);
    } catch (const std::exception&) {
        return "Error Content!";
    }
}

engine::LocalTime ConvertStringTime(std::string_view time) {
    // No field of a date can be -1.
    const auto field = [time](std::size_t start, std::size_t length) {
        // A field that runs past the end counts as unreadable, so "20240115" without a time of day
        // is rejected below.
        return start + length <= time.size()
                   ? engine::ParseNumber<int>(time.substr(start, length)).value_or(-1)
                   : -1;
    };
    const auto moment =
        engine::FromCivil({field(0, 4), field(4, 2), field(6, 2), field(8, 2), field(10, 2), field(12, 2)});
    if (!moment) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a time of the form yyyyMMddHHmmss", time));
    }
    return *moment;
}

int GetEnemyID(int id) {
    // An id of 5 becomes 1005; a sum too large for an int stops at the limit instead of
    // overflowing.
    return engine::SaturatedSum(id, kFirstEnemyId);
}

std::string ConvertKMT(float num) {
    for (const Abbreviation& abbreviation : kAbbreviations) {
        if (num >= abbreviation.from) {
            // Cutting off keeps the label from rounding up: 12399 / 100 is 123.99, which becomes
            // 123 tenths and then "12.3K". Infinity counts as no tenths and ends as "0T".
            const double tenths = std::isinf(num) ? 0 : std::trunc(num / abbreviation.tenth);
            // From the digits of the whole number of tenths, since beyond 2^53 a tenth of it is no longer
            // exact and would print a wrong last digit.
            std::string text = fmt::format("{:.0f}", tenths);
            const char lastDigit = text.back();
            text.pop_back();
            if (text.empty()) {
                text = "0";
            }
            // A zero decimal is left out: 12000 gives 120 tenths and prints as "12K".
            if (lastDigit != '0') {
                text.append({'.', lastDigit});
            }
            return text + abbreviation.suffix;
        }
    }
    // Negative numbers and NaN reach this line too, since they pass no threshold.
    return fmt::to_string(num);
}

} // namespace UtilityGame
