#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/base/facility.h"
#include "engine/io/preferences_file.h"

namespace engine {

/// Typed values by key that outlive the program. Safe on any thread.
///
/// Getting and setting touch memory only. The values as they stand at the end of a frame that changed any are
/// written in the background, so the file never holds half of a frame's changes and a crash loses next to
/// nothing. A failed write is logged, and made up for by the next one.
class Preferences {
public:
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const;

    /// A getter answers `fallback` when the key is missing or holds another type.
    bool GetBool(std::string_view key, bool fallback = false) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// Writes what is not yet stored, and waits until that has succeeded or failed.
    void Save();

    /// Starts writing this frame's changes, if there are any. The engine calls it.
    void EndFrame();

    /// Waits for the writes that have been started.
    void WaitUntilWritten();

protected:
    explicit Preferences(PreferencesFile file);

    /// Saves.
    ~Preferences();

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, PreferenceValue value);
    void WriteSnapshots(const std::stop_token& stop);

    /// Belongs to the writer's thread once that has started.
    PreferencesFile _file;

    mutable std::mutex _mutex;
    std::condition_variable_any _writerState;
    PreferenceValues _values;
    bool _changed = false;
    /// The values that the writer takes next. A newer snapshot replaces one that is still waiting.
    std::optional<PreferenceValues> _snapshot;
    bool _writing = false;
    bool _lastWriteFailed = false;

    std::jthread _writer;
};

/// The store that anyone may read and edit: "preferences.json" in the data folder.
class PlainPreferences final : public Preferences, public Facility<PlainPreferences> {
public:
    explicit PlainPreferences(const std::filesystem::path& dataFolder);
};

/// The enciphered store, for progress: "progress.dat" in the data folder, with its key in "progress.key".
class ObscuredPreferences final : public Preferences, public Facility<ObscuredPreferences> {
public:
    explicit ObscuredPreferences(const std::filesystem::path& dataFolder);
};

} // namespace engine
