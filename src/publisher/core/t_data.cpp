/*
 * Loads the store's file into a concurrent map and writes a snapshot of that map back. A file that
 * cannot be read is noted in `_damage` and moved aside before the next write, so a save cannot
 * replace it while the move is still owed.
 */
#include "publisher/core/t_data.h"

#include <limits>
#include <map>

#include "engine/base/log.h"
#include "engine/io/file_system.h"

namespace publisher {

TData::TData() {
    try {
        ReadFile();
    } catch (const std::exception& error) {
        _damage = error.what();
        engine::RunGuarded([this] { MoveDamagedFileAside(); });
    }
}

void TData::ReadFile() {
    if (const Text content = _file.Load()) {
        for (const auto& [key, text] : engine::FromJson<std::map<std::string, Text>>(*content)) {
            if (text) {
                _cache.Add(key, *text);
            }
        }
    }
}

void TData::MoveDamagedFileAside() {
    engine::FileSystem& files = engine::FileSystem::Instance();
    if (_damage && files.Exists(_file.GetFilePath())) {
        files.MoveAside(_file.GetFilePath(), *_damage);
    }
    _damage.reset();
}

int TData::Increment(const std::string& key, int first) {
    return *Compute<int>(key, [first](std::optional<int> count) {
        // Capping before adding keeps a full counter full: 2147483647 is first cut to 2147483646,
        // then becomes 2147483647 again.
        return count ? std::min(*count, std::numeric_limits<int>::max() - 1) + 1 : first;
    });
}

void TData::SaveData() {
    MoveDamagedFileAside();
    const auto entries = _cache.Snapshot();
    // The ordered map gives equal entries an equal text, which the comparison with `_written`
    // relies on.
    std::string content = engine::ToJson(std::map(entries.begin(), entries.end()));
    if (content != _written) {
        _file.Save(content);
        // Reached only after a successful save, so a failed one is tried again at the next stop.
        _written = std::move(content);
    }
}

} // namespace publisher
