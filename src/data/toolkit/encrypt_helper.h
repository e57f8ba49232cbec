#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/toolkit/data_files.h"
#include "data/toolkit/json_helper.h"

/// An XOR of a text's bytes with the `CipherKey`, and values stored under it in files of the data folder or
/// in the plain preferences. It keeps a casual reader out and no one else. A missing file and a text that
/// does not parse throw.
namespace EncryptHelper {

/// The result is any bytes, not necessarily UTF-8.
std::string EncryptString(std::string_view s);

inline std::string DecryptString(std::string_view s) {
    return EncryptString(s);
}

std::string EncryptInt(int number);
int DecryptInt(std::string_view s);

/// The text has the fewest digits that read back as exactly `number`.
std::string EncryptFloat(float number);
float DecryptFloat(std::string_view s);

/// @name Files
/// @{
void SaveInt(const std::filesystem::path& path, int value);
int LoadInt(const std::filesystem::path& path);
void SaveFloat(const std::filesystem::path& path, float value);
float LoadFloat(const std::filesystem::path& path);

template <class T>
void SaveObject(const std::filesystem::path& path, const T& data) {
    DataFiles::Write(path, EncryptString(engine::ToJson(data)));
}

template <class T>
T LoadObject(const std::filesystem::path& path) {
    return DataFiles::Parse<T>(path, DecryptString(DataFiles::Read(path)));
}

template <class T>
void SaveList(const std::filesystem::path& path, const std::vector<T>& list) {
    SaveObject(path, JsonHelper::Wrapper<T>{list});
}

/// A missing file is created from `defaultList`, and a shorter list is topped up from it and saved, so that
/// entries which a later version adds to the default reach old saves.
template <class T>
std::vector<T> LoadList(const std::filesystem::path& path, const std::vector<T>& defaultList) {
    if (!DataFiles::Exists(path)) {
        SaveList(path, defaultList);
    }
    std::vector<T> list = LoadObject<JsonHelper::Wrapper<T>>(path).Items;
    if (list.size() < defaultList.size()) {
        list.insert(list.end(), defaultList.begin() + std::ssize(list), defaultList.end());
        SaveList(path, list);
    }
    return list;
}
/// @}

/// @name Preferences
/// `path` is the key. A missing one reads as the empty text, which is no number.
/// @{
void SetInt(std::string_view path, int value);
int GetInt(std::string_view path);
void SetFloat(std::string_view path, float value);
float GetFloat(std::string_view path);
void SetString(std::string_view path, std::string_view value);
std::string GetString(std::string_view path);
/// @}

} // namespace EncryptHelper
