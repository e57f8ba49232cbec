#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/platform/application.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0F, 1.0F);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVolume();
}

void AudioSource::Play() {
    Stop();
    Begin(clip, loop, 1);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& shot, float volumeScale) {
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
        _playbacks.push_back({AudioOutput::Instance().Play(played, looped, AudibleVolume() * volumeScale),
                              volumeScale,
                              looped ? Time::Moment::max() : Time::Instance().RealNow() + played->length});
    }
}

float AudioSource::AudibleVolume() const {
    return _mute || Application::Instance().IsPaused() ? 0 : _volume;
}

void AudioSource::ApplyVolume() const {
    for (const Playback& playback : _playbacks) {
        if (playback.voice) {
            playback.voice->SetVolume(AudibleVolume() * playback.volumeScale);
        }
    }
}

} // namespace engine
