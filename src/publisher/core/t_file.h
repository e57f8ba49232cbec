#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/json_record.h"
#include "publisher/core/t_sdk_exception.h"

namespace publisher {

/// A text file in the folder "data" of the application's data. Safe on any thread; failures are `FileError`s.
class TFile {
public:
    /// ".txt" is added unless the name ends in it.
    explicit TFile(std::string fileName);

    static const std::filesystem::path& PersistentDataPath();
    /// Creates the file's folder if it is missing.
    std::filesystem::path GetFilePath() const;

    /// Replaces the file in one step.
    void Save(std::string_view text) const;
    void Append(std::string_view text) const;
    /// None when there is no file.
    std::optional<std::string> Load() const;
    void Delete() const;

    template <class T>
    void SaveObject(const T& object) const {
        Save(engine::ToJson(object));
    }

    template <class T>
    void AppendObject(const T& object) const {
        Append(engine::ToJson(object));
    }

    /// The file's JSON as a `T`; an empty `T` on any failure.
    template <class T>
    T LoadObject() const {
        T object{};
        Attempt([&] { object = engine::FromJson<T>(Load().value()); });
        return object;
    }

private:
    std::string _fileName;
};

} // namespace publisher
