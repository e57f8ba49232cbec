#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace support {

/// Notes what is played, and plays nothing.
class FakeAudioOutput : public engine::AudioOutput {
public:
    /// The resource name of each clip that was started, such as "sounds/click".
    std::vector<std::string> played;

    /// Clear it for a run so long that the list would matter.
    bool recording = true;

    std::unique_ptr<engine::Voice> Play(const std::shared_ptr<const engine::AudioClip>& clip, bool /*loop*/,
                                        float /*volume*/) override {
        if (recording) {
            played.push_back(clip->name);
        }
        return nullptr;
    }
};

} // namespace support
