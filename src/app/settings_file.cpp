/*
 * Turns an optional JSON file into checked `Settings`. LoadSettings picks the path and reads the
 * text; ParseSettings converts it, warns about unknown keys and throws on a bad address or cipher
 * key. LoadSettings catches such a `JsonError` and throws a `std::runtime_error` that also names
 * the file.
 */
#include "app/settings_file.h"

#include <stdexcept>

#include <fmt/core.h>

#include "app/folders.h"
#include "data/cipher_key.h"
#include "engine/base/log.h"
#include "engine/io/json_record.h"
#include "engine/io/web_address.h"
#include "engine/platform/disk_file_system.h"

namespace app {

Settings ParseSettings(std::string_view json) {
    const engine::Json given = engine::ParseJson(json);
    auto settings = engine::FromJsonValue<Settings>(given);
    // Writing the settings back to JSON yields the field names to check against, so no separate
    // list of keys has to be kept here.
    const engine::Json fields = engine::ToJsonValue(settings);
    for (const auto& entry : given.items()) {
        // A misspelt key would otherwise leave its setting at the default without a word.
        if (!fields.contains(entry.key())) {
            engine::LogWarning("{} is not a setting, and is ignored", entry.key());
        }
    }
    for (const auto& field : fields.items()) {
        // The suffix picks the addresses: `probeUrl` is checked, `geolocationKey` is not. An empty
        // address passes, as it is the default.
        if (field.key().ends_with("Url") && !field.value().get<std::string>().empty() &&
            !engine::IsSecureAddress(field.value())) {
            throw engine::JsonError(field.key() +
                                    ": expected an https address, or an http address on this machine");
        }
    }
    if (!CipherKey::IsValid(settings.cipherKey)) {
        throw engine::JsonError("cipherKey: expected six ASCII letters");
    }
    return settings;
}

Settings LoadSettings(const std::optional<std::filesystem::path>& file) {
    const std::optional<std::filesystem::path> path = file ? file : UserSettingsFile();
    const std::optional<std::string> text = path ? engine::DiskFileSystem().Read(*path) : std::nullopt;
    // A file that cannot be read is an error only if the caller named it; otherwise the defaults
    // apply.
    if (!text) {
        if (file) {
            throw std::runtime_error(fmt::format("There is no settings file {}", file->string()));
        }
        return {};
    }
    try {
        return ParseSettings(*text);
    } catch (const engine::JsonError& error) {
        throw std::runtime_error(
            fmt::format("Cannot use the settings file {}: {}", path->string(), error.what()));
    }
}

} // namespace app
