#pragma once

#include <mutex>
#include <vector>

#include "engine/io/file_system.h"
#include "engine/platform/file_descriptor.h"

namespace engine {

/// The machine's real files.
class DiskFileSystem final : public FileSystem {
public:
    std::optional<std::string> Read(const Path& file) const override;
    bool Exists(const Path& path) const override;
    std::uintmax_t Size(const Path& file) const override;
    void CreateFolders(const Path& folder) override;
    void Append(const Path& file, std::string_view content) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& file) noexcept override;
    bool TryLockFolder(const Path& folder) override;

private:
    void Create(const Path& file, std::string_view content, FileMode mode) override;
    void Sync(const Path& path) override;

    std::mutex _locksMutex;
    /// The system releases a lock when its descriptor closes, so a crash leaves none behind.
    std::vector<FileDescriptor> _locks;
};

} // namespace engine
