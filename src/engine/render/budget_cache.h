#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace engine {

/// Values under hashed keys, several to a key, of which the least recently used go when they take too much
/// memory. A value stays where it is at least until the frame ends.
template <class Value>
class BudgetCache {
public:
    struct Entry {
        Value value;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };

    /// The first and the end iterator of the key's entries.
    auto Find(std::size_t key) { return _entries.equal_range(key); }

    const Value& Use(Entry& entry) {
        entry.lastUse = _frame;
        return entry.value;
    }

    const Value& Add(std::size_t key, Value value, std::size_t bytes) {
        _bytes += bytes;
        return Use(_entries.emplace(key, Entry{std::move(value), bytes})->second);
    }

    /// Drops values until `budget` bytes are left, but none that this frame has used.
    void EndFrame(std::size_t budget) {
        while (_bytes > budget) {
            const auto oldest = std::ranges::min_element(
                _entries, {}, [](const auto& entry) { return entry.second.lastUse; });
            if (oldest->second.lastUse == _frame) {
                break;
            }
            _bytes -= oldest->second.bytes;
            _entries.erase(oldest);
        }
        ++_frame;
    }

    void Clear() {
        _entries.clear();
        _bytes = 0;
    }

private:
    std::unordered_multimap<std::size_t, Entry> _entries;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
};

} // namespace engine
