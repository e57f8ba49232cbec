#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "services/analytics.h"

namespace services {

/// What the local services receive, as one JSON object a line in "services.jsonl":
///
///     {"service":"analytics","event":"level_start","params":{"level":"1","current_gold":"0"}}
///
/// A line is in the file when the call returns. Secrets never belong in it. Safe on any thread.
class Journal {
public:
    /// A file that would grow past this many bytes replaces "services.1.jsonl", and a new one begins.
    static constexpr std::uintmax_t kRotationSize = 1'000'000;

    explicit Journal(const std::filesystem::path& folder);

    /// Writes {"service": `service`, `kind`: `name`, "params": `parameters`}. A line that cannot be written
    /// is lost; the first of a run of such failures is logged.
    void Write(std::string_view service, std::string_view kind, std::string_view name,
               const Parameters& parameters);

private:
    void Append(const std::string& line) const;

    std::filesystem::path _file;
    std::filesystem::path _previousFile;
    std::mutex _mutex;
    bool _failing = false;
};

} // namespace services
