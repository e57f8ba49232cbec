#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/component.h"

/// Files by their full path. Every failure is an `engine::FileError`.
class LoadDataHelper : public engine::Component {
public:
    /// The whole file as UTF-8, which it is taken to be unless a byte-order mark says UTF-16 or UTF-32.
    static std::string ReadDataText(const std::filesystem::path& pathFile);

    /// Creates the folder and those above it, where they are missing.
    static void CreateDirectory(const std::filesystem::path& path);
};
