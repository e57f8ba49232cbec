/*
 * Carries out file operations with POSIX calls and `std::filesystem`, and turns most failures into
 * a `FileError` that names the action and the path. `Exists`, `Size` and `Remove` report no error,
 * and `Read` treats an absent file as an ordinary answer. Descriptors close themselves on every
 * way out, except those of locked folders, which are kept in `_locks`.
 */
#include "engine/platform/disk_file_system.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

// The process's umask still takes bits away: with 022, a new file gets 0644.
constexpr mode_t kOrdinaryPermissions = 0666;
constexpr mode_t kPrivatePermissions = 0600;

FileDescriptor Open(const FileSystem::Path& path, int flags, mode_t permissions = kOrdinaryPermissions) {
    // Close-on-exec keeps descriptors out of programs that the process starts. A child that
    // inherited a locked folder's descriptor would keep the lock alive.
    return FileDescriptor(open(path.c_str(), flags | O_CLOEXEC, permissions));
}

// Call this straight after the failing call, before anything else can change `errno`.
[[noreturn]] void FailWithErrno(std::string_view action, const FileSystem::Path& path) {
    throw FileError(action, path, std::generic_category().message(errno));
}

} // namespace

std::optional<std::string> DiskFileSystem::Read(const Path& file) const {
    const FileDescriptor descriptor = Open(file, O_RDONLY);
    // ENOTDIR means that a parent in the path is itself a file, so the file cannot exist either.
    if (!descriptor.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) {
        return std::nullopt;
    }
    std::optional<std::string> content = descriptor.IsOpen() ? descriptor.ReadAll() : std::nullopt;
    if (!content) {
        FailWithErrno("read", file);
    }
    return content;
}

bool DiskFileSystem::Exists(const Path& path) const {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::uintmax_t DiskFileSystem::Size(const Path& file) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // On failure `file_size` returns the largest possible value, which must not pass for a size.
    return error ? 0 : size;
}

void DiskFileSystem::CreateFolders(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw FileError("create the folder", folder, error.message());
    }
}

void DiskFileSystem::Append(const Path& file, std::string_view content) {
    // With `O_APPEND` the system moves to the end at each write, so earlier content is not
    // overwritten.
    const FileDescriptor descriptor = Open(file, O_WRONLY | O_CREAT | O_APPEND);
    if (!descriptor.IsOpen() || !descriptor.WriteAll(content)) {
        FailWithErrno("write", file);
    }
}

void DiskFileSystem::Rename(const Path& from, const Path& to) {
    std::error_code error;
    // An existing file at the target is replaced in one step.
    std::filesystem::rename(from, to, error);
    if (error) {
        throw FileError("rename", from, error.message());
    }
}

void DiskFileSystem::Remove(const Path& file) noexcept {
    unlink(file.c_str());
}

bool DiskFileSystem::TryLockFolder(const Path& folder) {
    FileDescriptor descriptor = Open(folder, O_RDONLY | O_DIRECTORY);
    // Does not wait for the lock. Each `open` gets a lock owner of its own, so locking the same
    // folder twice answers false even within this process.
    if (!descriptor.IsOpen() || flock(descriptor.Number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return false;
        }
        FailWithErrno("lock", folder);
    }
    const std::scoped_lock lock(_locksMutex);
    // The lock lasts as long as this descriptor, so it is held until the file system object is
    // destroyed.
    _locks.push_back(std::move(descriptor));
    return true;
}

void DiskFileSystem::Create(const Path& file, std::string_view content, FileMode mode) {
    // A file left behind by a crash would keep its own permissions.
    Remove(file);
    const FileDescriptor descriptor =
        Open(file, O_WRONLY | O_CREAT | O_EXCL,
             mode == FileMode::Private ? kPrivatePermissions : kOrdinaryPermissions);
    if (!descriptor.IsOpen() || !descriptor.WriteAll(content)) {
        FailWithErrno("write", file);
    }
}

void DiskFileSystem::Sync(const Path& path) {
    // Read-only access is enough for `fsync`, and is the only way to open a folder.
    const FileDescriptor descriptor = Open(path, O_RDONLY);
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (!descriptor.IsOpen() || (fsync(descriptor.Number()) != 0 && errno != EINVAL)) {
        FailWithErrno("sync", path);
    }
}

} // namespace engine
