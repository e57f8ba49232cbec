#pragma once

#include <string>

#include "engine/base/facility.h"

/// The key of the toolkit's string cipher, from the settings. What was stored under one key cannot be read
/// under another.
struct CipherKey : engine::Facility<CipherKey> {
    /// Throws unless `IsValid(letters)`.
    explicit CipherKey(std::string letters);

    /// Whether `text` is six ASCII letters.
    static bool IsValid(const std::string& text);

    const std::string letters;
};
