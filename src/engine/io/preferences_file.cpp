#include "engine/io/preferences_file.h"

#include "engine/base/log.h"
#include "engine/base/unicode.h"
#include "engine/io/file_system.h"
#include "engine/io/json_record.h"

namespace engine {
namespace {

/// JSON texts are Unicode, so any other string is stored as the list of its bytes.
using ByteList = std::vector<std::uint8_t>;

Json Encode(const PreferenceValue& value) {
    if (const auto* text = std::get_if<std::string>(&value); text != nullptr && !IsValidUtf8(*text)) {
        return ToJsonValue(ByteList(text->begin(), text->end()));
    }
    return std::visit([](const auto& held) { return ToJsonValue(held); }, value);
}

PreferenceValue Decode(const Json& json) {
    if (json.is_boolean()) {
        return FromJsonValue<bool>(json);
    }
    if (json.is_number_integer()) {
        return FromJsonValue<int>(json);
    }
    if (json.is_number()) {
        return FromJsonValue<float>(json);
    }
    if (json.is_array()) {
        const auto bytes = FromJsonValue<ByteList>(json);
        return std::string(bytes.begin(), bytes.end());
    }
    return FromJsonValue<std::string>(json);
}

PreferenceValues Parse(std::string_view text) {
    PreferenceValues values;
    for (const auto& [key, json] : FromJson<std::map<std::string, Json>>(text)) {
        // Null is all that JSON can say of a float that is not finite.
        if (!json.is_null()) {
            values.emplace(key, Decode(json));
        }
    }
    return values;
}

} // namespace

PreferencesFile::PreferencesFile(const std::filesystem::path& file, std::optional<FileCipher> cipher)
    : _file(file), _spare(file.string() + ".spare"), _cipher(std::move(cipher)) {}

PreferenceValues PreferencesFile::Load() {
    if (std::optional<PreferenceValues> values = LoadFrom(_file)) {
        return std::move(*values);
    }
    if (std::optional<PreferenceValues> values = LoadFrom(_spare)) {
        LogWarning("Restoring {} from its last good copy", _file.string());
        RunGuarded([&] { Store(*values); });
        return std::move(*values);
    }
    return {};
}

void PreferencesFile::Store(const PreferenceValues& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values) {
        object[key] = Encode(value);
    }
    const std::string text = FormatJson(object, JsonLayout::Indented) + '\n';
    const std::string content = _cipher ? _cipher->Seal(text) : text;
    FileSystem::Instance().Write(_file, content);
    FileSystem::Instance().Write(_spare, content);
}

std::optional<PreferenceValues> PreferencesFile::LoadFrom(const std::filesystem::path& file) const {
    const std::optional<std::string> content = FileSystem::Instance().Read(file);
    if (!content) {
        return std::nullopt;
    }
    try {
        return Parse(_cipher ? _cipher->Open(*content) : *content);
    } catch (const std::runtime_error& error) {
        FileSystem::Instance().MoveAside(file, error.what());
        return std::nullopt;
    }
}

} // namespace engine
