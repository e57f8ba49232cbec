/*
 * Keeps a list of playbacks, each with a voice that may be null and the real time at which it
 * ends. Whether the source is playing is judged by those end times and never by the voices. `Play`
 * replaces the list and `PlayOneShot` adds to it, both through `Begin`, while changed settings are
 * pushed to the voices already sounding.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0F, 1.0F);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVolume();
}

void AudioSource::SetAcoustics(const Acoustics& acoustics) {
    _acoustics = acoustics;
    ApplyVolume();
    ApplyPan();
}

void AudioSource::Play() {
    // Also clears a pause, so the new sound does not count as paused.
    Stop();
    Begin(clip, loop, 1);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& shot, float volumeScale) {
    // One pause moment serves the whole list, so a shot cannot start while the rest stays paused.
    // This comes before the erasing because the end times stand still during a pause, and sounds
    // yet to be resumed could look finished.
    UnPause();
    std::erase_if(_playbacks,
                  [](const Playback& playback) { return playback.end <= Time::Instance().RealNow(); });
    Begin(shot, false, volumeScale);
}

void AudioSource::Stop() {
    _playbacks.clear();
    _pausedSince.reset();
}

void AudioSource::Pause() {
    // Also true when already paused, so a second call leaves the first pause moment in place.
    if (!IsPlaying()) {
        return;
    }
    _pausedSince = Time::Instance().RealNow();
    for (const Playback& playback : _playbacks) {
        if (playback.voice) {
            playback.voice->SetPaused(true);
        }
    }
}

void AudioSource::UnPause() {
    if (!_pausedSince) {
        return;
    }
    for (Playback& playback : _playbacks) {
        // Moves the end by the time spent paused: an end at 10 s, paused at 4 s and resumed at 9
        // s, becomes 15 s.
        playback.end += Time::Instance().RealNow() - *_pausedSince;
        if (playback.voice) {
            playback.voice->SetPaused(false);
        }
    }
    _pausedSince.reset();
}

bool AudioSource::IsPlaying() const {
    return !_pausedSince && std::ranges::any_of(_playbacks, [](const Playback& playback) {
        return playback.end > Time::Instance().RealNow();
    });
}

void AudioSource::Begin(const std::shared_ptr<const AudioClip>& played, bool looped, float volumeScale) {
    if (played) {
        // Recorded even when the output returns no voice, so that `IsPlaying` still holds for the
        // clip's length. A looped sound gets the greatest moment as its end and plays until
        // stopped.
        _playbacks.push_back({AudioOutput::Instance().Play(played, looped, AudibleVolume() * volumeScale),
                              volumeScale,
                              looped ? Time::Moment::max() : Time::Instance().RealNow() + played->length});
        // A new voice starts in the centre, so the pan has to be set once it is in the list.
        ApplyPan();
    }
}

float AudioSource::AudibleVolume() const {
    // Silence is a volume of zero here, not a stop, so the sound's time keeps running.
    if (_mute || Application::Instance().IsPaused()) {
        return 0;
    }
    const Ref<Camera> listener = Camera::Main();
    // Without a main camera the listener counts as being at the source.
    const float distance = listener ? glm::distance(listener->Owner().Position(), Owner().Position()) : 0;
    return _volume * _acoustics.GainAt(distance);
}

void AudioSource::ApplyVolume() const {
    for (const Playback& playback : _playbacks) {
        if (playback.voice) {
            playback.voice->SetVolume(AudibleVolume() * playback.volumeScale);
        }
    }
}

void AudioSource::ApplyPan() const {
    for (const Playback& playback : _playbacks) {
        if (playback.voice) {
            playback.voice->SetPan(_acoustics.stereoPan);
        }
    }
}

} // namespace engine
