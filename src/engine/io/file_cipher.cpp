/*
 * Seals and opens file contents with libsodium's secret box, under a key kept in a file of its
 * own. The constructor loads that key or makes a new one, and a new key reaches the disk only with
 * the first `Seal`. `Open` checks the authentication tag, so altered bytes or a different key
 * raise an error instead of giving wrong content. It needs the installed `FileSystem`.
 */
#include "engine/io/file_cipher.h"

#include <stdexcept>

#include <sodium.h>

#include "engine/io/file_system.h"

namespace engine {
namespace {

// A sealed text is the nonce, followed by the box: the authentication tag and the enciphered content.
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

FileCipher::FileCipher(std::filesystem::path keyFile) : _keyFile(std::move(keyFile)) {
    if (sodium_init() < 0) {
        throw std::runtime_error("Cannot start the cipher library");
    }
    FileSystem& files = FileSystem::Instance();
    const std::optional<std::string> stored = files.Read(_keyFile);
    if (stored && stored->size() == crypto_secretbox_KEYBYTES) {
        _key = *stored;
        _keyIsStored = true;
        return;
    }
    if (stored) {
        // The old file is moved aside before a new key takes its place, as the first `Seal` will
        // write to the same path.
        files.MoveAside(_keyFile, "it has the wrong length for a key");
    }
    _key.resize(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(WritableBytes(_key));
}

std::string FileCipher::Seal(std::string_view content) {
    // The key is written before anything is sealed with it, so no sealed text is handed out whose
    // key was not written first.
    if (!_keyIsStored) {
        FileSystem::Instance().Write(_keyFile, _key, FileMode::Private);
        _keyIsStored = true;
    }
    std::string sealed(kOverhead + content.size(), '\0');
    unsigned char* nonce = WritableBytes(sealed);
    // Each text gets a fresh nonce, stored in front of its box, because a nonce must not be used
    // twice with one key.
    randombytes_buf(nonce, kNonceSize);
    crypto_secretbox_easy(nonce + kNonceSize, Bytes(content), content.size(), nonce, Bytes(_key));
    return sealed;
}

std::string FileCipher::Open(std::string_view sealed) const {
    // Also keeps the subtraction below from wrapping round. A text of exactly `kOverhead` bytes
    // passes, and opens as empty content if its tag is right.
    if (sealed.size() < kOverhead) {
        throw std::runtime_error("it is cut short");
    }
    const std::string_view box = sealed.substr(kNonceSize);
    std::string content(sealed.size() - kOverhead, '\0');
    if (crypto_secretbox_open_easy(WritableBytes(content), Bytes(box), box.size(), Bytes(sealed),
                                   Bytes(_key)) != 0) {
        throw std::runtime_error("it was altered, or its key is lost");
    }
    return content;
}

} // namespace engine
