#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace engine {

/// The machine's default sound device. Where there is none it warns once and plays nothing.
/// Call it before any other thread writes to the terminal.
std::unique_ptr<AudioOutput> OpenAudioOutput();

} // namespace engine
