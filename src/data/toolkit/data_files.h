#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/io/json_record.h"

/// Whole files, named relative to the data folder. Every failure to read or write is an `engine::FileError`.
namespace DataFiles {

bool Exists(const std::filesystem::path& path);

/// A missing file is a failure.
std::string Read(const std::filesystem::path& path);

void Write(const std::filesystem::path& path, std::string_view content);

/// Reads `text`, the content of `path`, as a `T`. Its `engine::JsonError` names the file.
template <class T>
T Parse(const std::filesystem::path& path, std::string_view text) {
    try {
        return engine::FromJson<T>(text);
    } catch (const engine::JsonError& error) {
        throw engine::JsonError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

} // namespace DataFiles
