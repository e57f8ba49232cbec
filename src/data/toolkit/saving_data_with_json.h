#pragma once

#include <filesystem>
#include <vector>

#include "data/toolkit/data_files.h"
#include "data/toolkit/encrypt_helper.h"
#include "data/toolkit/json_helper.h"
#include "engine/io/file_system.h"

/// One record or one list as a JSON file of the data folder, plain or under `EncryptHelper`'s cipher.
/// A missing file, unless a default is given, and a malformed one throw.
namespace SavingDataWithJson {

template <class T>
void SaveData(const T& data, const std::filesystem::path& path) {
    DataFiles::Write(path, engine::ToJson(data));
}

template <class T>
void SaveDataWithEncrypt(const T& data, const std::filesystem::path& path) {
    EncryptHelper::SaveObject(path, data);
}

/// Here `path` is used as it is, not below the data folder.
template <class T>
void SaveAsset(const T& data, const std::filesystem::path& path) {
    engine::FileSystem::Instance().Write(path, engine::ToJson(data));
}

template <class T>
T LoadData(const std::filesystem::path& path) {
    return DataFiles::Parse<T>(path, DataFiles::Read(path));
}

template <class T>
T LoadDataWithEncrypt(const std::filesystem::path& path) {
    return EncryptHelper::LoadObject<T>(path);
}

template <class T>
void SaveListData(const std::vector<T>& data, const std::filesystem::path& path) {
    DataFiles::Write(path, JsonHelper::ToJson(data));
}

template <class T>
void SaveListDataWithEncrypt(const std::vector<T>& data, const std::filesystem::path& path) {
    EncryptHelper::SaveList(path, data);
}

template <class T>
std::vector<T> LoadListData(const std::filesystem::path& path) {
    return DataFiles::Parse<JsonHelper::Wrapper<T>>(path, DataFiles::Read(path)).Items;
}

/// A missing file is created from `defaultValue`, but answers the empty list: only later loads see the
/// default.
template <class T>
std::vector<T> LoadListData(const std::filesystem::path& path, const std::vector<T>& defaultValue) {
    if (!DataFiles::Exists(path)) {
        SaveListData(defaultValue, path);
        return {};
    }
    return LoadListData<T>(path);
}

/// As `LoadListData` with a default, for an enciphered file.
template <class T>
std::vector<T> LoadListDataWithDecrypt(const std::filesystem::path& path,
                                       const std::vector<T>& defaultValue) {
    if (!DataFiles::Exists(path)) {
        SaveListDataWithEncrypt(defaultValue, path);
        return {};
    }
    return LoadDataWithEncrypt<JsonHelper::Wrapper<T>>(path).Items;
}

} // namespace SavingDataWithJson
