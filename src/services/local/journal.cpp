/*
 * Turns each call into one line of JSON and appends it to the current file, which is first moved
 * aside when the line would make it too large. The line is built before the lock is taken; the
 * size check, the rename and the append all run under it, so that threads cannot mix their steps.
 */
#include "services/local/journal.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/io/json.h"

namespace services {

Journal::Journal(const std::filesystem::path& folder)
    : _file(folder / "services.jsonl"), _previousFile(folder / "services.1.jsonl") {}

void Journal::Write(std::string_view service, std::string_view kind, std::string_view name,
                    const Parameters& parameters) {
    engine::Json entry = {{"service", service}, {kind, name}, {"params", engine::Json::object()}};
    engine::Json& params = entry["params"];
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    const std::string line = engine::FormatJson(entry) + '\n';

    const std::scoped_lock lock(_mutex);
    try {
        Append(line);
        _failing = false;
    } catch (const engine::FileError& error) {
        if (!std::exchange(_failing, true)) {
            engine::LogWarning("The services' journal is incomplete: {}", error.what());
        }
    }
}

void Journal::Append(const std::string& line) const {
    engine::FileSystem& files = engine::FileSystem::Instance();
    const std::uintmax_t size = files.Size(_file);
    // An empty file is not rotated, so even a line longer than the limit is written. With 999,990
    // bytes in the file, a line of 10 still fits; one of 11 starts a new file.
    if (size == 0) {
        files.CreateFolders(_file.parent_path());
    } else if (size + line.size() > kRotationSize) {
        files.Rename(_file, _previousFile);
    }
    files.Append(_file, line);
}

} // namespace services
