#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files, named relative to the data folder. Every failure is an `engine::FileError`.
namespace DataFiles {

bool Exists(const std::filesystem::path& path);

/// A missing file is a failure.
std::string Read(const std::filesystem::path& path);

void Write(const std::filesystem::path& path, std::string_view content);

} // namespace DataFiles
