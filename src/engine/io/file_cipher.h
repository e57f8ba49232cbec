#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Enciphers and authenticates a file's content with a random key, which is kept in a file that only the user
/// can read. It stops casual editing; it is no defence against the user, who holds the key.
class FileCipher {
public:
    /// Reads the key, or makes one when the file is missing or damaged.
    explicit FileCipher(std::filesystem::path keyFile);

    /// Stores a newly made key first, so that nothing is ever sealed with a key that could be lost.
    std::string Seal(std::string_view content);

    /// Throws when `sealed` was altered, or sealed with another key.
    std::string Open(std::string_view sealed) const;

private:
    std::filesystem::path _keyFile;
    std::string _key;
    bool _keyIsStored = false;
};

} // namespace engine
