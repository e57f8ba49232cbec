#pragma once

#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace support {

/// What a fake service was told, one line for each call. Adding from another thread than the one that made it
/// throws.
class Transcript {
public:
    void Add(std::string line);

    const std::vector<std::string>& Lines() const { return _lines; }

    /// The lines that begin with `prefix`.
    std::vector<std::string> Starting(std::string_view prefix) const;

    /// The lines since the last `Take`.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

private:
    std::thread::id _thread = std::this_thread::get_id();
    std::vector<std::string> _lines;
};

} // namespace support
