/*
 * Keeps files, folders and folder locks in memory in place of a real disk. Each view holds a
 * shared pointer to a `Disk`, and its methods take that disk's mutex before they touch its state,
 * so views made by `Share` see one another's changes at once. Appends, renames, creations and
 * syncs pass through `Step`, which throws `engine::FileError` when a failure is due; making
 * folders, removing files and locking do not count as steps.
 */
#include "support/memory_file_system.h"

#include <mutex>
#include <set>

namespace support {

struct MemoryFileSystem::Disk {
    /// Counts one step that changes the disk, and throws if it is one that must fail.
    void Step(std::string_view action, const Path& path) {
        // The count goes on below zero, so one `FailAfter` fails one step: after `FailAfter(2)`
        // two steps see 2 and 1 and pass, the third sees 0 and throws, and later ones see negative
        // numbers and pass.
        const bool chosen = stepsUntilFailure && (*stepsUntilFailure)-- == 0;
        hasFailed = hasFailed || chosen;
        if (chosen || failing) {
            throw engine::FileError(action, path, "No space left on device");
        }
    }

    std::mutex mutex;
    std::map<Path, std::string> files;
    std::set<Path> folders;
    std::map<Path, const MemoryFileSystem*> lockHolders;
    std::optional<int> stepsUntilFailure;
    bool hasFailed = false;
    bool failing = false;
};

MemoryFileSystem::MemoryFileSystem() : _disk(std::make_shared<Disk>()) {}

MemoryFileSystem::~MemoryFileSystem() {
    const std::scoped_lock lock(_disk->mutex);
    // The locks are kept by view, so they end with the view that took them, while the disk lives
    // on for the others.
    std::erase_if(_disk->lockHolders, [this](const auto& entry) { return entry.second == this; });
}

std::unique_ptr<MemoryFileSystem> MemoryFileSystem::Share() const {
    auto view = std::make_unique<MemoryFileSystem>();
    // This drops the empty disk that the constructor made.
    view->_disk = _disk;
    return view;
}

std::unique_ptr<MemoryFileSystem> MemoryFileSystem::Copy() const {
    auto copy = std::make_unique<MemoryFileSystem>();
    const std::scoped_lock lock(_disk->mutex);
    // Locks and planned failures stay behind, so the copy starts unlocked and working.
    copy->_disk->files = _disk->files;
    copy->_disk->folders = _disk->folders;
    return copy;
}

std::map<MemoryFileSystem::Path, std::string> MemoryFileSystem::Contents() const {
    const std::scoped_lock lock(_disk->mutex);
    return _disk->files;
}

void MemoryFileSystem::FailAfter(int steps) {
    const std::scoped_lock lock(_disk->mutex);
    _disk->stepsUntilFailure = steps;
    // `HasFailed` then speaks of the new countdown alone.
    _disk->hasFailed = false;
}

bool MemoryFileSystem::HasFailed() const {
    const std::scoped_lock lock(_disk->mutex);
    return _disk->hasFailed;
}

void MemoryFileSystem::SetFailing(bool failing) {
    const std::scoped_lock lock(_disk->mutex);
    _disk->failing = failing;
}

std::optional<std::string> MemoryFileSystem::Read(const Path& file) const {
    const std::scoped_lock lock(_disk->mutex);
    const auto entry = _disk->files.find(file);
    return entry == _disk->files.end() ? std::nullopt : std::optional(entry->second);
}

bool MemoryFileSystem::Exists(const Path& path) const {
    const std::scoped_lock lock(_disk->mutex);
    return _disk->files.contains(path) || _disk->folders.contains(path);
}

std::uintmax_t MemoryFileSystem::Size(const Path& file) const {
    const std::scoped_lock lock(_disk->mutex);
    const auto entry = _disk->files.find(file);
    return entry == _disk->files.end() ? 0 : entry->second.size();
}

void MemoryFileSystem::CreateFolders(const Path& folder) {
    const std::scoped_lock lock(_disk->mutex);
    // `/a/b` adds `/a/b` and `/a`. The root is its own parent, so the loop would not end without
    // this condition.
    for (Path path = folder; path.has_relative_path(); path = path.parent_path()) {
        _disk->folders.insert(path);
    }
}

void MemoryFileSystem::Append(const Path& file, std::string_view content) {
    const std::scoped_lock lock(_disk->mutex);
    // The step comes before the change, so a failed append adds nothing.
    _disk->Step("write", file);
    _disk->files[file] += content;
}

void MemoryFileSystem::Rename(const Path& from, const Path& to) {
    const std::scoped_lock lock(_disk->mutex);
    _disk->Step("rename", from);
    auto entry = _disk->files.extract(from);
    if (entry.empty()) {
        throw engine::FileError("rename", from, "No such file or directory");
    }
    _disk->files[to] = std::move(entry.mapped());
}

void MemoryFileSystem::Remove(const Path& file) noexcept {
    const std::scoped_lock lock(_disk->mutex);
    _disk->files.erase(file);
}

bool MemoryFileSystem::TryLockFolder(const Path& folder) {
    const std::scoped_lock lock(_disk->mutex);
    // A folder that has a holder keeps it, so a second try fails even from the same view.
    return _disk->lockHolders.emplace(folder, this).second;
}

void MemoryFileSystem::Create(const Path& file, std::string_view content, engine::FileMode /*mode*/) {
    const std::scoped_lock lock(_disk->mutex);
    // Half is stored before the step can throw: a failed write of `abcd` leaves `ab`, and the old
    // content is gone.
    _disk->files[file] = content.substr(0, content.size() / 2);
    _disk->Step("write", file);
    _disk->files[file] = content;
}

void MemoryFileSystem::Sync(const Path& path) {
    const std::scoped_lock lock(_disk->mutex);
    _disk->Step("sync", path);
}

} // namespace support
