#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

/// Owns what `open` or `pipe` returned, and closes it.
class FileDescriptor {
public:
    /// A negative number is a descriptor that failed to open.
    explicit FileDescriptor(int number) : _number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor();

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

    /// Everything up to the end; none, with `errno` set, when reading fails.
    std::optional<std::string> ReadAll() const;

    /// Answers false, with `errno` set, when not everything could be written.
    bool WriteAll(std::string_view content) const;

private:
    int _number;
};

} // namespace engine
