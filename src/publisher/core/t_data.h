#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "engine/io/json_record.h"
#include "publisher/core/start_up_parts.h"
#include "publisher/core/t_concurrent_dict.h"
#include "publisher/core/t_file.h"
#include "publisher/core/t_sdk_exception.h"
#include "publisher/core/t_singleton.h"

namespace publisher {

/// All that the SDK remembers: JSON texts by key, read from one file at creation and written back at each
/// stop. Every operation but `SaveData` is safe on any thread and atomic for its key. A text that cannot be
/// read as the asked type counts as absent. "Nothing" is an empty `optional`.
///
/// This header is heavy: include it from source files only.
class TData final : public TSingleton<TData>, public ITEssential {
public:
    static constexpr const char* DataFile = "Sdk/Data";

    /// A damaged file is moved aside, and the store starts empty.
    TData();

    bool HasKey(const std::string& key) const { return _cache.TryGet(key).has_value(); }

    template <class T>
    T GetOrDefault(const std::string& key, T defaultValue) const {
        return Parse<T>(_cache.TryGet(key)).value_or(std::move(defaultValue));
    }

    template <class T>
    T GetOrSet(const std::string& key, T valueIfNotExist) {
        std::optional<T> stored;
        _cache.Compute(key, [&](const Text& text) {
            stored = Parse<T>(text);
            return stored ? *text : engine::ToJson(valueIfNotExist);
        });
        return stored.value_or(std::move(valueIfNotExist));
    }

    template <class T>
    void Save(const std::string& key, const T& value) {
        _cache.Add(key, engine::ToJson(value));
    }

    /// Replaces the value by `function(std::optional<T>)` and answers that; nothing removes the key.
    template <class T, class Function>
    std::optional<T> Compute(const std::string& key, Function function) {
        std::optional<T> result;
        _cache.Compute(key, [&](const Text& text) {
            result = function(Parse<T>(text));
            return result ? Text(engine::ToJson(*result)) : std::nullopt;
        });
        return result;
    }

    /// When the key is present, calls `function(T)` and stores its result, if it has one; nothing is stored
    /// as null. An unreadable text or a failure of `function` removes the key. Answers the value that was
    /// read.
    template <class T, class Function>
    std::optional<T> ComputeIfPresent(const std::string& key, Function function) {
        std::optional<T> read;
        _cache.ComputeIfPresent(key, [&](const std::string& text) {
            read = Parse<T>(text);
            if (!read || Attempt([&] { SaveResultOf(key, function, *read); })) {
                Delete(key);
            }
        });
        return read;
    }

    /// When the key is absent, calls `function()` and stores its result, if it has one. Answers whether it
    /// was.
    template <class Function>
    bool ComputeIfAbsent(const std::string& key, Function function) {
        return _cache.ComputeIfAbsent(key, [&] { SaveResultOf(key, function); });
    }

    /// Adds one to a counter, which starts at `first`, and answers the new count.
    int Increment(const std::string& key, int first);

    void Delete(const std::string& key) { _cache.Remove(key); }

    /// Writes the file, unless it is up to date. Main thread only.
    void SaveData();

    void OnPreContinue() override {}
    void OnPostStop() override { SaveData(); }

private:
    using Text = std::optional<std::string>;

    template <class T>
    static std::optional<T> Parse(const Text& text) {
        std::optional<T> value;
        if (text) {
            Attempt([&] { value.emplace(engine::FromJson<T>(*text)); });
        }
        return value;
    }

    template <class Function, class... Args>
    void SaveResultOf(const std::string& key, Function& function, const Args&... args) {
        if constexpr (std::same_as<decltype(function(args...)), void>) {
            function(args...);
        } else {
            Save(key, function(args...));
        }
    }

    void ReadFile();
    void MoveDamagedFileAside();

    TConcurrentDict<std::string, std::string> _cache;
    TFile _file{DataFile};
    std::string _written;
    /// What is wrong with the file, for as long as it has not been moved out of the way.
    std::optional<std::string> _damage;
};

} // namespace publisher
