#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/base/facility.h"

namespace engine {

/// One clip sounding. Destroying the voice silences it.
class Voice {
public:
    virtual ~Voice() = default;

    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;

    /// From -1 (left) to 1 (right); a voice begins at 0. One that cannot be placed stays there.
    virtual void SetPan(float /*pan*/) {}

    virtual void SetPaused(bool paused) = 0;
};

/// Where sound goes. Game code plays through an `AudioSource`. Main thread only.
class AudioOutput : public Facility<AudioOutput> {
public:
    virtual ~AudioOutput() = default;

    /// Null when nothing can be heard. The voice must not outlive this output.
    virtual std::unique_ptr<Voice> Play(const std::shared_ptr<const AudioClip>& clip, bool loop,
                                        float volume) = 0;
};

} // namespace engine
