#pragma once

#include <filesystem>

namespace support {

/// The root of the checkout that this program was built from, for reading `assets/` and `tests/solutions/`.
std::filesystem::path SourceTree();

} // namespace support
