#include "engine/io/preferences.h"

#include "engine/base/log.h"

namespace engine {

Preferences::Preferences(PreferencesFile file)
    : _file(std::move(file)),
      _values(_file.Load()),
      _writer([this](const std::stop_token& stop) { WriteSnapshots(stop); }) {}

Preferences::~Preferences() {
    Save();
}

bool Preferences::HasKey(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    return _values.contains(key);
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const std::scoped_lock lock(_mutex);
    const auto entry = _values.find(key);
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value == nullptr ? fallback : *value;
}

bool Preferences::GetBool(std::string_view key, bool fallback) const {
    return Get(key, fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const std::scoped_lock lock(_mutex);
    if (const auto entry = _values.find(key); entry == _values.end() || entry->second != value) {
        _values.insert_or_assign(std::string(key), std::move(value));
        _changed = true;
    }
}

void Preferences::SetBool(std::string_view key, bool value) {
    Set(key, value);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Save() {
    WaitUntilWritten();
    {
        const std::scoped_lock lock(_mutex);
        _changed = _changed || _lastWriteFailed;
    }
    EndFrame();
    WaitUntilWritten();
}

void Preferences::EndFrame() {
    const std::scoped_lock lock(_mutex);
    if (std::exchange(_changed, false)) {
        _snapshot = _values;
        _writerState.notify_all();
    }
}

void Preferences::WaitUntilWritten() {
    std::unique_lock lock(_mutex);
    _writerState.wait(lock, [this] { return !_snapshot && !_writing; });
}

void Preferences::WriteSnapshots(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_writerState.wait(lock, stop, [this] { return _snapshot.has_value(); })) {
        const PreferenceValues values = std::move(*_snapshot);
        _snapshot.reset();
        _writing = true;

        lock.unlock();
        const bool stored = RunGuarded([&] { _file.Store(values); });
        lock.lock();

        _writing = false;
        _lastWriteFailed = !stored;
        _writerState.notify_all();
    }
}

PlainPreferences::PlainPreferences(const std::filesystem::path& dataFolder)
    : Preferences(PreferencesFile(dataFolder / "preferences.json")) {}

ObscuredPreferences::ObscuredPreferences(const std::filesystem::path& dataFolder)
    : Preferences(PreferencesFile(dataFolder / "progress.dat", FileCipher(dataFolder / "progress.key"))) {}

} // namespace engine
