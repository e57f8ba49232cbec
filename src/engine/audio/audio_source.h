#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/acoustics.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace engine {

/// Plays a clip, and any one-shots over it, in real time. It keeps its own account of what plays, so the game
/// behaves the same with and without a sound device. It is silent while the application is paused, and stops
/// when it is disabled.
class AudioSource : public Component {
public:
    /// What the next `Play` plays.
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// A muted source plays on unheard.
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    /// The distance to the main camera is measured whenever a setting changes or a sound starts.
    const Acoustics& GetAcoustics() const { return _acoustics; }
    void SetAcoustics(const Acoustics& acoustics);

    /// Plays `clip` from its beginning, in place of whatever plays. Without a clip it only stops.
    void Play();

    /// Plays another clip over whatever plays; `volumeScale` multiplies the source's volume.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& shot, float volumeScale = 1);

    void Stop();
    void Pause();
    void UnPause();

    /// False while paused.
    bool IsPlaying() const;

private:
    struct Playback {
        std::unique_ptr<Voice> voice;
        float volumeScale = 1;
        Time::Moment end{0};
    };

    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool /*paused*/) override { ApplyVolume(); }

    void Begin(const std::shared_ptr<const AudioClip>& played, bool looped, float volumeScale);
    float AudibleVolume() const;
    void ApplyVolume() const;
    void ApplyPan() const;

    float _volume = 1;
    bool _mute = false;
    Acoustics _acoustics;
    std::vector<Playback> _playbacks;
    std::optional<Time::Moment> _pausedSince;
};

} // namespace engine
