/*
 * Finds a level's recorded winning moves in the source tree, parses them strictly and adds up how
 * long a person would take over them. It also counts the shipped levels by probing for their
 * files.
 */
#include "support/solution.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/io/json_record.h"
#include "support/source_tree.h"

namespace support {
namespace {

constexpr float kSecondsForTwoTaps = 1.2F;

} // namespace

std::filesystem::path Solution::PathOf(int level) {
    return SourceTree() / fmt::format("tests/solutions/Level_{}.json", level);
}

Solution Solution::Load(int level) {
    const std::ifstream file(PathOf(level));
    if (!file) {
        throw std::runtime_error(fmt::format("Cannot read {}", PathOf(level).string()));
    }
    std::ostringstream text;
    text << file.rdbuf();
    return engine::FromJson<Solution>(text.str(), engine::JsonMode::Strict);
}

float Solution::HumanSeconds() const {
    float seconds = 0;
    for (const Move& move : moves) {
        seconds += kSecondsForTwoTaps + move.wait;
    }
    return seconds;
}

int LevelCount() {
    int count = 0;
    // Levels are numbered from 1 without gaps: counting stops at the first missing file, so levels
    // 1, 2 and 4 count as 2.
    while (std::filesystem::exists(SourceTree() / fmt::format("assets/LevelData/Level_{}.json", count + 1))) {
        ++count;
    }
    return count;
}

} // namespace support
