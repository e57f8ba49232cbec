#pragma once

#include <concepts>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "publisher/core/lock_map.h"

namespace publisher {

/// A map that is safe on any thread. Whatever changes a key holds that key's lock from its read to its write.
/// A function that is passed in may use the same key again, but must not wait for another thread.
template <class K, class V, class Hash = std::hash<K>>
class TConcurrentDict {
public:
    using Map = std::unordered_map<K, V, Hash>;

    TConcurrentDict() = default;
    explicit TConcurrentDict(Map entries) : _entries(std::move(entries)) {}

    std::optional<V> TryGet(const K& key) const {
        const std::scoped_lock lock(_mutex);
        const auto found = _entries.find(key);
        return found == _entries.end() ? std::nullopt : std::optional(found->second);
    }

    /// Throws when the key is absent.
    V operator[](const K& key) const { return TryGet(key).value(); }
    V GetOrDefault(const K& key, V defaultValue) const {
        return TryGet(key).value_or(std::move(defaultValue));
    }
    bool Contains(const K& key, const V& value) {
        const auto hold = _lockMap.Lock(key);
        return TryGet(key) == value;
    }

    std::vector<std::pair<K, V>> Snapshot() const {
        const std::scoped_lock lock(_mutex);
        return {_entries.begin(), _entries.end()};
    }

    /// Replaces the value by `function(std::optional<V>)` and answers that; none removes the key.
    template <class Function>
    std::optional<V> Compute(const K& key, Function function) {
        const auto hold = _lockMap.Lock(key);
        std::optional<V> result = function(TryGet(key));
        const std::scoped_lock lock(_mutex);
        if (result) {
            _entries.insert_or_assign(key, *result);
        } else {
            _entries.erase(key);
        }
        return result;
    }

    /// Calls `function(V)` when the key is present, and answers whether it was. A result replaces the value,
    /// as in `Compute`.
    template <class Function>
    bool ComputeIfPresent(const K& key, Function function) {
        const auto hold = _lockMap.Lock(key);
        const std::optional<V> value = TryGet(key);
        if (value) {
            StoreResultOf(key, [&] { return function(*value); });
        }
        return value.has_value();
    }

    /// Calls `function()` when the key is absent, and answers whether it was. A result becomes the value.
    template <class Function>
    bool ComputeIfAbsent(const K& key, Function function) {
        const auto hold = _lockMap.Lock(key);
        const bool absent = !TryGet(key);
        if (absent) {
            StoreResultOf(key, function);
        }
        return absent;
    }

    V GetOrSet(const K& key, V orSet) {
        return *Compute(key, [&](const std::optional<V>& value) { return value.value_or(orSet); });
    }

    /// Sets the value, present or not.
    void Add(const K& key, V value) {
        StoreResultOf(key, [&] { return std::move(value); });
    }

    /// Sets the value only when the key is present, and answers whether it was.
    bool Replace(const K& key, V value) {
        return ComputeIfPresent(key, [&](const V&) { return std::move(value); });
    }

    /// Answers the value that was removed.
    std::optional<V> Remove(const K& key) {
        std::optional<V> removed;
        Compute(key, [&](std::optional<V> value) { return std::exchange(removed, std::move(value)); });
        return removed;
    }

    void Clear() {
        const auto hold = _lockMap.LockAll();
        const std::scoped_lock lock(_mutex);
        _entries.clear();
    }

private:
    template <class Function>
    void StoreResultOf(const K& key, Function function) {
        if constexpr (std::same_as<decltype(function()), void>) {
            function();
        } else {
            Compute(key, [&](const std::optional<V>&) { return function(); });
        }
    }

    LockMap<K, Hash> _lockMap;
    mutable std::mutex _mutex; ///< Guards `_entries` for one look-up or store at a time.
    Map _entries;
};

} // namespace publisher
