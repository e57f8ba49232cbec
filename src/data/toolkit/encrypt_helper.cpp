#include "data/toolkit/encrypt_helper.h"

#include <optional>
#include <stdexcept>
#include <type_traits>

#include <fmt/format.h>

#include "data/cipher_key.h"
#include "engine/base/parse_number.h"
#include "engine/io/preferences.h"

namespace EncryptHelper {
namespace {

/// `source` names where `s` comes from, for the error.
template <class T>
T DecryptNumber(std::string_view s, std::string_view source = "The text") {
    const std::optional<T> number = engine::ParseNumber<T>(DecryptString(s));
    if (!number) {
        throw std::invalid_argument(
            fmt::format("{} holds no {}", source, std::is_integral_v<T> ? "whole number" : "number"));
    }
    return *number;
}

std::string FileName(const std::filesystem::path& path) {
    return fmt::format("The file \"{}\"", path.string());
}

std::string PreferenceName(std::string_view key) {
    return fmt::format("The preference \"{}\"", key);
}

engine::Preferences& Store() {
    return engine::PlainPreferences::Instance();
}

} // namespace

std::string EncryptString(std::string_view s) {
    const std::string& key = CipherKey::Instance().letters;
    std::string result(s);
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
    }
    return result;
}

std::string EncryptInt(int number) {
    return EncryptString(fmt::to_string(number));
}

int DecryptInt(std::string_view s) {
    return DecryptNumber<int>(s);
}

std::string EncryptFloat(float number) {
    return EncryptString(fmt::to_string(number));
}

float DecryptFloat(std::string_view s) {
    return DecryptNumber<float>(s);
}

void SaveInt(const std::filesystem::path& path, int value) {
    DataFiles::Write(path, EncryptInt(value));
}

int LoadInt(const std::filesystem::path& path) {
    return DecryptNumber<int>(DataFiles::Read(path), FileName(path));
}

void SaveFloat(const std::filesystem::path& path, float value) {
    DataFiles::Write(path, EncryptFloat(value));
}

float LoadFloat(const std::filesystem::path& path) {
    return DecryptNumber<float>(DataFiles::Read(path), FileName(path));
}

void SetInt(std::string_view path, int value) {
    Store().SetString(path, EncryptInt(value));
}

int GetInt(std::string_view path) {
    return DecryptNumber<int>(Store().GetString(path), PreferenceName(path));
}

void SetFloat(std::string_view path, float value) {
    Store().SetString(path, EncryptFloat(value));
}

float GetFloat(std::string_view path) {
    return DecryptNumber<float>(Store().GetString(path), PreferenceName(path));
}

void SetString(std::string_view path, std::string_view value) {
    Store().SetString(path, EncryptString(value));
}

std::string GetString(std::string_view path) {
    return DecryptString(Store().GetString(path));
}

} // namespace EncryptHelper
