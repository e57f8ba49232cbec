/*
 * Makes a uniquely named folder in the system's temporary directory and removes it at destruction.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace support {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "unfasten-XXXXXX";
    // mkdtemp replaces the X's in place, so `name` is the real path only afterwards.
    if (mkdtemp(name.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "Cannot create " + name);
    }
    _path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code, a failed removal cannot throw out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

} // namespace support
