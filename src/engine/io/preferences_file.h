#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/io/file_cipher.h"

namespace engine {

using PreferenceValue = std::variant<bool, int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// The stored form of a preferences store: one JSON object, enciphered or not, in a file with a spare copy
/// beside it. For one thread at a time.
class PreferencesFile {
public:
    explicit PreferencesFile(const std::filesystem::path& file,
                             std::optional<FileCipher> cipher = std::nullopt);

    /// The stored values; none on a first run. A damaged file is moved aside and restored from the spare
    /// copy. Throws when a file cannot be read at all, since going on would overwrite what may be sound.
    PreferenceValues Load();

    /// Throws a `FileError` on failure, after which `Load` finds either the old values or the new.
    void Store(const PreferenceValues& values);

private:
    std::optional<PreferenceValues> LoadFrom(const std::filesystem::path& file) const;

    std::filesystem::path _file;
    std::filesystem::path _spare;
    std::optional<FileCipher> _cipher;
};

} // namespace engine
