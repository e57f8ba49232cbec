#include "engine/io/file_system.h"

#include "engine/base/log.h"

namespace engine {

FileError::FileError(std::string_view action, const std::filesystem::path& path, std::string_view cause)
    : std::runtime_error(fmt::format("Cannot {} {}: {}", action, path.string(), cause)) {}

std::string FileSystem::ReadExisting(const Path& file) const {
    std::optional<std::string> content = Read(file);
    if (!content) {
        throw FileError("read", file, "there is no such file");
    }
    return std::move(*content);
}

void FileSystem::Write(const Path& file, std::string_view content, FileMode mode) {
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    const Path temporary = file.string() + ".tmp";

    const std::scoped_lock lock(_writing);
    CreateFolders(folder);
    try {
        Create(temporary, content, mode);
        Sync(temporary);
        Rename(temporary, file);
    } catch (const FileError&) {
        Remove(temporary);
        throw;
    }
    Sync(folder);
}

void FileSystem::MoveAside(const Path& file, std::string_view problem) {
    const std::scoped_lock lock(_writing);
    Path aside = file.string() + ".damaged";
    for (int number = 2; Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    Rename(file, aside);
    LogError("{} is damaged ({}) and was moved to {}", file.string(), problem, aside.filename().string());
}

} // namespace engine
