/*
 * Takes a snapshot of the rendered picture, encodes it as PNG and writes it to disk.
 */
#include "support/screenshot.h"

#include "engine/platform/disk_file_system.h"
#include "engine/render/snapshot.h"

namespace support {

void SaveScreenshot(const std::filesystem::path& file) {
    engine::DiskFileSystem().Write(absolute(file), engine::EncodePng(engine::TakeSnapshot()));
}

} // namespace support
