/*
 * Answers a source folder that is fixed when the program is compiled.
 */
#include "support/source_tree.h"

namespace support {

std::filesystem::path SourceTree() {
    return UNFASTEN_SOURCE_DIR;
}

} // namespace support
