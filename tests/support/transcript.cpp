/*
 * Records lines in the order of the calls and picks out those with a given prefix.
 */
#include "support/transcript.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace support {

void Transcript::Add(std::string line) {
    // Throwing at the call itself points to the wrong thread, where an unguarded push would be a
    // data race.
    if (std::this_thread::get_id() != _thread) {
        throw std::logic_error("Called off the main thread: " + line);
    }
    _lines.push_back(std::move(line));
}

std::vector<std::string> Transcript::Starting(std::string_view prefix) const {
    std::vector<std::string> found;
    std::ranges::copy_if(_lines, std::back_inserter(found),
                         [&](const std::string& line) { return line.starts_with(prefix); });
    return found;
}

} // namespace support
