/*
 * Runs one sound from request to release. Settings are stored in the object and copied to a
 * source, which is taken only on `Play`, so they can be changed before there is one. Volume moves
 * only in `Update`: `Play`, `Stop` and `SetVolume` merely set a fade's target. An enabled source
 * counts as taken and a disabled one as free, which is how several audios share the sources below
 * one object.
 */
#include "ui/toolkit/audio.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/time.h"
#include "ui/toolkit/sound_manager.h"

namespace {

constexpr int kLowestPriority = 256;
constexpr float kMaxPitch = 3;
constexpr float kMaxReverbZoneMix = 1.1F;
constexpr float kMaxDopplerLevel = 5;
constexpr float kMaxSpread = 360;
constexpr float kLeastMaxDistance = 0.01F;

} // namespace

Audio::Audio(const Request& request) {
    Init(request);
}

void Audio::Init(const Request& request) {
    ReleaseSource();
    IsIgnoreDuplicateAudio = true;
    Persist = request.persist;
    FadeInSeconds = request.fadeIn;
    FadeOutSeconds = request.fadeOut;
    _type = request.type;
    _state = {};
    // The state's volume has just been reset to 0, so the first `Play` rises from silence to this
    // target.
    _fade = {.to = request.volume};
    _initTargetVolume = request.volume;
    _sourceTransform = request.sourceTransform;
    _clip = request.clip;
    _loop = request.loop;
    _mute = false;
    // Needs `_sourceTransform` to be set already. A sound on the manager's own object gets blend
    // 0, one on any other object blend 1; a later `SetSourceTransform` does not change the blend.
    _acoustics = {.spatialBlend = &SourceTransform() == &SoundManager::Gameobject() ? 0.0F : 1.0F};
}

void Audio::Retire() {
    ReleaseSource();
    _state.playing = false;
    _state.paused = false;
    // From here on `Play` must ask the manager to take this audio back before it can sound.
    _state.pooled = true;
}

engine::GameObject& Audio::SourceTransform() const {
    return _sourceTransform ? *_sourceTransform : SoundManager::Gameobject();
}

template <class T>
void Audio::Store(T& setting, T value) {
    // The value is kept even without a source; `Play` copies it over later.
    setting = std::move(value);
    CopySettings();
}

void Audio::SetClip(ClipPointer clip) {
    Store(_clip, std::move(clip));
}

void Audio::SetLoop(bool loop) {
    Store(_loop, loop);
}

void Audio::SetMute(bool mute) {
    Store(_mute, mute);
}

void Audio::SetPriority(int priority) {
    // Out-of-range values are pulled to the nearest limit: 300 becomes 256 and -5 becomes 0.
    Store(_acoustics.priority, std::clamp(priority, 0, kLowestPriority));
}

void Audio::SetPitch(float pitch) {
    Store(_acoustics.pitch, std::clamp(pitch, -kMaxPitch, kMaxPitch));
}

void Audio::SetStereoPan(float pan) {
    Store(_acoustics.stereoPan, std::clamp(pan, -1.0F, 1.0F));
}

void Audio::SetSpatialBlend(float blend) {
    Store(_acoustics.spatialBlend, std::clamp(blend, 0.0F, 1.0F));
}

void Audio::SetReverbZoneMix(float mix) {
    Store(_acoustics.reverbZoneMix, std::clamp(mix, 0.0F, kMaxReverbZoneMix));
}

void Audio::SetDopplerLevel(float level) {
    Store(_acoustics.dopplerLevel, std::clamp(level, 0.0F, kMaxDopplerLevel));
}

void Audio::SetSpread(float degrees) {
    Store(_acoustics.spread, std::clamp(degrees, 0.0F, kMaxSpread));
}

void Audio::SetRolloffMode(engine::AudioRolloffMode mode) {
    Store(_acoustics.rolloffMode, mode);
}

void Audio::SetMin3DDistance(float distance) {
    Store(_acoustics.minDistance, std::max(distance, 0.0F));
}

void Audio::SetMax3DDistance(float distance) {
    Store(_acoustics.maxDistance, std::max(distance, kLeastMaxDistance));
}

void Audio::Set3DDistances(float min, float max) {
    SetMin3DDistance(min);
    SetMax3DDistance(max);
}

void Audio::Play(std::optional<float> volume) {
    // The id survives `Init`, so the manager can still look this audio up by it. If that fails,
    // nothing has been changed yet.
    if (_state.pooled && !SoundManager::RestoreAudioFromPool(_type, _id)) {
        return;
    }
    if (IsBasicAudio) {
        // Frees a source of its own first; once the reference pointed to the global one, the old
        // source would stay enabled and no audio could take it.
        ReleaseSource();
        _source = SoundManager::GlobalAudioSource();
        _source->PlayOneShot(_clip);
    } else {
        // Also true while the global source is held, so an audio that is no longer basic gets a
        // source of its own.
        if (!HasOwnSource()) {
            _source = FindFreeSource();
        }
        // A source found free may have served another sound, so settings and volume go over before
        // it starts.
        CopySettings();
        CopyVolume();
        _source->SetEnabled(true);
        _source->Play();
    }
    FadeTo(volume.value_or(_initTargetVolume));
    // Clears paused, stopping and pooled. A leftover stopping flag could end the new playback at
    // volume 0. The volume is kept, so playing again halfway through a fade-out rises from there
    // without a jump.
    _state = {.playing = true, .activated = _state.activated, .volume = _state.volume};
}

void Audio::Stop() {
    FadeTo(0);
    // `Update` acts on this flag once the volume has reached 0, so the source plays on until then.
    _state.stopping = true;
}

void Audio::Pause() {
    if (_source) {
        _source->Pause();
    }
    _state.paused = true;
}

void Audio::UnPause() {
    if (_source) {
        _source->UnPause();
    }
    _state.paused = false;
}

void Audio::SetVolume(float volume, std::optional<engine::Seconds> fadeSeconds,
                      std::optional<float> startVolume) {
    _fade = {.from = startVolume.value_or(_state.volume),
             .to = std::clamp(volume, 0.0F, 1.0F),
             .duration = fadeSeconds.value_or(volume > _fade.to ? FadeOutSeconds : FadeInSeconds)};
}

void Audio::Update() {
    if (!_source) {
        // The source may have been destroyed with its object.
        _state.playing = false;
        return;
    }
    _state.activated = true;
    AdvanceFade();
    CopyVolume();
    // Silence alone is not enough: after `SetVolume(0)` the clip runs on unheard and can be faded
    // up again.
    if (_state.volume == 0 && _state.stopping) {
        _source->Stop();
        _state.stopping = false;
        _state.paused = false;
    }
    // Read after the possible stop, so the flag reflects it in the same update.
    _state.playing = _source->IsPlaying();
}

// The global source is shared, so it must not be disabled or stripped of its clip on behalf of one
// audio.
bool Audio::HasOwnSource() const {
    return _source && _source != &SoundManager::GlobalAudioSource();
}

// Takes the first disabled source on the carrying object or below it, and adds one to that object
// if there is none. The caller must enable it, or another audio could take it too.
engine::AudioSource& Audio::FindFreeSource() const {
    std::vector<engine::GameObject*> objects;
    SourceTransform().CollectSubtree(objects);
    for (const engine::GameObject* object : objects) {
        for (engine::AudioSource* source : object->FindComponents<engine::AudioSource>()) {
            if (!source->Enabled()) {
                return *source;
            }
        }
    }
    return SourceTransform().AddComponent<engine::AudioSource>();
}

void Audio::ReleaseSource() {
    // A disabled source is free for any audio to take, so this one must not keep it.
    if (HasOwnSource()) {
        _source->SetEnabled(false);
        _source->clip = nullptr;
    }
    _source = nullptr;
}

void Audio::CopySettings() const {
    if (_source) {
        _source->clip = _clip;
        _source->loop = _loop;
        _source->SetMute(_mute);
        _source->SetAcoustics(_acoustics);
    }
}

void Audio::CopyVolume() const {
    // The three factors multiply: 0.5 with a kind's volume of 0.8 and an overall volume of 0.5
    // gives 0.2.
    _source->SetVolume(_state.volume * SoundManager::GlobalVolumeOf(_type) * SoundManager::GlobalVolume());
}

void Audio::FadeTo(float volume) {
    // Restarts the clock from the present volume but keeps a duration that `SetVolume` set and
    // that has not been used up.
    _fade = {.from = _state.volume, .to = volume, .duration = _fade.duration};
}

void Audio::AdvanceFade() {
    if (_state.volume != _fade.to) {
        _fade.elapsed += engine::Time::Instance().UnscaledDelta();
        const engine::Seconds duration =
            _fade.duration.value_or(_state.volume > _fade.to ? FadeOutSeconds : FadeInSeconds);
        // At 0.5 s of a 2 s fade the fraction is 0.25. A duration of 0 fails the comparison and
        // gives 1, which also avoids dividing by zero.
        _state.volume =
            engine::Blend(_fade.from, _fade.to, _fade.elapsed < duration ? _fade.elapsed / duration : 1);
    }
    if (_state.volume == _fade.to) {
        // A duration given for one fade ends with it; the next falls back on the audio's own
        // times.
        _fade.duration.reset();
    }
}
