/*
 * Wraps the read, write and close calls on an owned descriptor, repeating them until all the data
 * has passed or a real error occurs.
 */
#include "engine/platform/file_descriptor.h"

#include <array>
#include <cerrno>

#include <unistd.h>

namespace engine {

FileDescriptor::~FileDescriptor() {
    // A descriptor that was moved from holds -1 and is skipped here, so its number is closed only
    // once.
    if (IsOpen()) {
        close(_number);
    }
}

std::optional<std::string> FileDescriptor::ReadAll() const {
    constexpr std::size_t kChunkSize = 16384;
    std::string content;
    std::array<char, kChunkSize> chunk{};
    while (true) {
        const ssize_t count = read(_number, chunk.data(), chunk.size());
        if (count == 0) {
            return content;
        }
        if (count > 0) {
            // A pipe may deliver less than a full chunk, so only a count of zero ends the loop.
            content.append(chunk.data(), count);
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

bool FileDescriptor::WriteAll(std::string_view content) const {
    while (!content.empty()) {
        const ssize_t count = write(_number, content.data(), content.size());
        if (count >= 0) {
            // A write may take only part of the content; the next round sends the rest. A signal's
            // EINTR simply repeats the call.
            content.remove_prefix(count);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace engine
