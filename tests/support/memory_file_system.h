#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/file_system.h"

namespace support {

/// Files in memory, whose writing can be made to fail at any step.
class MemoryFileSystem final : public engine::FileSystem {
public:
    MemoryFileSystem();
    ~MemoryFileSystem() override;

    /// Another view of the same files, to keep them from one run of the engine to the next.
    std::unique_ptr<MemoryFileSystem> Share() const;

    /// A separate copy of the files as they are now: what a crash at this moment would leave.
    std::unique_ptr<MemoryFileSystem> Copy() const;

    /// The content of every file, by path.
    std::map<Path, std::string> Contents() const;

    /// Lets `steps` more writes, appends, syncs and renames succeed and fails the one after. A failed write
    /// leaves half of its content.
    void FailAfter(int steps);

    /// Whether the step that `FailAfter` chose has been reached.
    bool HasFailed() const;

    /// Fails every step while set, as a full disk does.
    void SetFailing(bool failing);

    std::optional<std::string> Read(const Path& file) const override;
    bool Exists(const Path& path) const override;
    std::uintmax_t Size(const Path& file) const override;
    void CreateFolders(const Path& folder) override;
    void Append(const Path& file, std::string_view content) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& file) noexcept override;
    bool TryLockFolder(const Path& folder) override;

private:
    struct Disk;

    void Create(const Path& file, std::string_view content, engine::FileMode mode) override;
    void Sync(const Path& path) override;

    std::shared_ptr<Disk> _disk;
};

} // namespace support
