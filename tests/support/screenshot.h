#pragma once

#include <filesystem>

namespace support {

/// Writes the scene as it is now to a PNG file, with no window and in any `TestEngine`. For another size, set
/// that of `engine::Screen` and run a frame first. To look at pixels, use `engine::TakeSnapshot`.
void SaveScreenshot(const std::filesystem::path& file);

} // namespace support
