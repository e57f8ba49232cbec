#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/facility.h"

namespace engine {

/// A failed file operation: "Cannot `action` `path`: `cause`".
class FileError : public std::runtime_error {
public:
    FileError(std::string_view action, const std::filesystem::path& path, std::string_view cause);
};

enum class FileMode {
    Ordinary,
    /// Readable by the user alone (0600).
    Private,
};

/// The files that the program keeps. Safe on any thread. Every failure is a `FileError`.
class FileSystem : public Facility<FileSystem> {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    /// The whole file, or none when it does not exist.
    virtual std::optional<std::string> Read(const Path& file) const = 0;

    /// The whole of a file that must exist.
    std::string ReadExisting(const Path& file) const;

    /// Whether there is a file or a folder of this name.
    virtual bool Exists(const Path& path) const = 0;

    /// The file's length in bytes; 0 when it does not exist.
    virtual std::uintmax_t Size(const Path& file) const = 0;

    /// Creates the folder and those above it, where they are missing.
    virtual void CreateFolders(const Path& folder) = 0;

    /// Creates or replaces a file, and its folder if need be. Whatever fails, and whenever the power goes,
    /// the file holds either all of the old content or all of the new.
    void Write(const Path& file, std::string_view content, FileMode mode = FileMode::Ordinary);

    /// Adds to the end of a journal, creating the file but not its folder. The text outlives a crash of the
    /// program, but is not synced.
    virtual void Append(const Path& file, std::string_view content) = 0;

    /// Renames in one step, replacing `to`.
    virtual void Rename(const Path& from, const Path& to) = 0;

    /// Deletes a file if it can; never fails.
    virtual void Remove(const Path& file) noexcept = 0;

    /// Renames a damaged file to a free name beside it, so that nothing overwrites it, and logs an error that
    /// gives the `problem` and the new name.
    void MoveAside(const Path& file, std::string_view problem);

    /// Claims an existing folder for as long as this object lives. Answers false when another program holds
    /// it.
    virtual bool TryLockFolder(const Path& folder) = 0;

protected:
    /// Creates a new file with this content, in place of any that is there.
    virtual void Create(const Path& file, std::string_view content, FileMode mode) = 0;

    /// Waits until a file's content, or a folder's list of names, is on the storage device.
    virtual void Sync(const Path& path) = 0;

private:
    /// Two writers of one file would share its temporary name.
    std::mutex _writing;
};

} // namespace engine
