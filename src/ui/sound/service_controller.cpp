/*
 * Routes a request by its entry in the sound table: music goes to a single source with a fade
 * between tracks, effects go to a growing pool of sources. Repeats and series run as routines that
 * hold one source each, and the map of repeats ties a source to its routine so that stopping one
 * can end the other. Music obeys its setting through mute, whereas effects are checked against
 * theirs before they start.
 */
#include "ui/sound/service_controller.h"

#include <algorithm>
#include <iterator>

#include "data/db_controller.h"
#include "engine/animation/tweens.h"
#include "engine/io/device.h"

namespace {

constexpr engine::Seconds kRepeatInterval{0.25F};

// Sources are reused, so clip, loop and volume are all set again before playback starts; otherwise
// the last sound's settings would carry over.
void PlayOn(engine::AudioSource& source, const SoundElement& sound, bool loop) {
    source.clip = sound.clip;
    source.loop = loop;
    source.SetVolume(sound.volume);
    source.Play();
}

} // namespace

void ServiceController::Start() {
    engine::Device::Instance().InitVibration();
    // Stopping, searching and reuse look only at this list, so the first source has to be in it
    // before an effect is requested.
    _sfxSources.push_back(sfxSource);
    // The mute is applied before the background track starts, so a player who has switched music
    // off does not hear its beginning.
    SetMusic(DBController::Instance()->Music());
    PlaySound(SoundName::MusicBackground);
}

void ServiceController::PlaySound(SoundName soundName, bool loop) {
    const SoundElement* effect = PlayMusicOrFindEffect(soundName);
    const auto isLooping = [](const Source& source) { return source->loop; };
    // Only a looping request can be refused, and only while a looping source plays the same clip.
    // A plain request goes ahead beside either kind.
    if (effect != nullptr && !(loop && std::ranges::any_of(SourcesPlaying(soundName), isLooping))) {
        PlaySFX(*effect, loop);
    }
}

void ServiceController::PlaySound(SoundName soundName, int loopTimes) {
    if (const SoundElement* effect = PlayMusicOrFindEffect(soundName)) {
        PlaySFX(*effect, loopTimes, kRepeatInterval);
    }
}

void ServiceController::PlaySFXConsecutively(const std::vector<SoundName>& soundNames) {
    if (!DBController::Instance()->Sound()) {
        return;
    }
    std::vector<SoundElement> sounds;
    for (const SoundName name : soundNames) {
        if (const SoundElement* sound = soundData->Find(name)) {
            sounds.push_back(*sound);
        }
    }
    // One source is chosen here for the whole series, and the entries are copied because the
    // routine outlives this call.
    StartRoutine(PlaySoundConsecutively(GetAvailableSource(), std::move(sounds)));
}

void ServiceController::SetMusic(bool enable) const {
    musicSource->SetMute(!enable);
}

void ServiceController::StopSFX(SoundName soundName) {
    for (const Source& source : SourcesPlaying(soundName)) {
        source->Stop();
        // Stopping the source silences only the current pass; its routine would start the clip
        // again after the delay.
        StopRepeating(*source);
    }
}

void ServiceController::StopAllSoundFxs() {
    // Routines end before the sources stop, so no waiting repeat or series can start another
    // sound. The map's ids then refer to ended routines and are dropped.
    StopAllRoutines();
    _loopingSources.clear();
    for (const Source& source : _sfxSources) {
        source->Stop();
    }
}

bool ServiceController::IsSoundPlaying(SoundName soundName) const {
    return !SourcesPlaying(soundName).empty();
}

void ServiceController::Vibrate() {
    if (DBController::Instance()->Vibrate()) {
        engine::Device::Instance().VibratePop();
    }
}

// Null means that nothing is left for the caller to do: the name is unknown, it was music and has
// been started, or effects are switched off. Music is dealt with before the effects setting is
// read, so that setting does not hold it back.
const SoundElement* ServiceController::PlayMusicOrFindEffect(SoundName soundName) {
    const SoundElement* sound = soundData->Find(soundName);
    if (sound != nullptr && sound->audioType == AudioType::Music) {
        PlayMusic(*sound);
        return nullptr;
    }
    return DBController::Instance()->Sound() ? sound : nullptr;
}

void ServiceController::PlayMusic(const SoundElement& type) {
    // Ending the old fade also drops the track waiting behind it, so the latest request wins. If B
    // is asked for while the music is still fading out for A, A never starts.
    _musicFade.Kill();
    if (const auto fadeOut = StopCurrentMusic(type.fadeOutSeconds)) {
        // The entry is captured by value because the fade ends long after this call has returned.
        _musicFade = fadeOut->Then({*this, [this, type] { FadeIn(type); }});
    } else {
        FadeIn(type);
    }
}

void ServiceController::FadeIn(const SoundElement& type) {
    SoundElement silent = type;
    silent.volume = 0;
    // Starts at volume 0 so that the track is not heard at full level before the fade takes hold.
    PlayOn(*musicSource, silent, type.loop);
    _musicFade = engine::tween::Volume(*musicSource, type.volume, type.fadeInSeconds);
}

std::optional<engine::Tween> ServiceController::StopCurrentMusic(engine::Seconds fadeOutTime) const {
    if (!musicSource->IsPlaying()) {
        return std::nullopt;
    }
    // The source is only faded, not stopped; `FadeIn` then puts the new clip on it.
    return engine::tween::Volume(*musicSource, 0, fadeOutTime);
}

void ServiceController::PlaySFX(const SoundElement& type, bool loop) {
    PlayOn(GetAvailableSource(), type, loop);
}

void ServiceController::PlaySFX(const SoundElement& type, int loopTimes, engine::Seconds customDelay) {
    // -1 loops on the source itself, 3 starts a routine of three passes, and 0 or any other
    // negative count plays nothing.
    if (loopTimes == kLoopForever) {
        PlaySFX(type, true);
    } else if (loopTimes > 0) {
        // A source falls idle between two repeats and may be handed out then; the newer request takes it
        // over.
        engine::AudioSource& source = GetAvailableSource();
        StopRepeating(source);
        _loopingSources[&source] = StartRoutine(PlaySoundLoop(source, type, loopTimes, customDelay));
    }
}

engine::Routine ServiceController::PlaySoundLoop(Source sfxInstance, SoundElement type, int loopTimes,
                                                 engine::Seconds customDelay) {
    // With three passes and a delay of 0.25 s, the starts fall at about 0, 0.25 and 0.5 s, and the
    // entry is erased at about 0.75 s, since the last pass is followed by a wait too.
    const engine::Seconds delay = customDelay < engine::Seconds::zero() ? type.clip->length : customDelay;
    for (int i = 0; i < loopTimes; ++i) {
        PlayOn(*sfxInstance, type, false);
        co_await engine::WaitForSeconds(delay);
    }
    _loopingSources.erase(sfxInstance.Get());
}

engine::Routine ServiceController::PlaySoundConsecutively(Source source,
                                                          std::vector<SoundElement> soundElem) {
    for (const SoundElement& sound : soundElem) {
        PlayOn(*source, sound, false);
        co_await engine::WaitForSeconds(sound.clip->length);
    }
}

void ServiceController::StopRepeating(const engine::AudioSource& source) {
    // `extract` takes the entry out and gives an empty node if there is none, so a source without
    // a repeat is left alone.
    if (const auto repeat = _loopingSources.extract(&source)) {
        StopRoutine(repeat.mapped());
    }
}

engine::AudioSource& ServiceController::GetAvailableSource() {
    const auto idle =
        std::ranges::find_if(_sfxSources, [](const Source& source) { return !source->IsPlaying(); });
    if (idle != _sfxSources.end()) {
        return **idle;
    }
    const engine::GameObject& original = sfxSource->Owner();
    const engine::GameObject& clone = engine::World::Instance().Clone(original, original.Parent());
    // The result refers to the audio source, not to the list's element, so it stays good when the
    // list grows.
    return *_sfxSources.emplace_back(clone.GetComponent<engine::AudioSource>());
}

std::vector<ServiceController::Source> ServiceController::SourcesPlaying(SoundName soundName) const {
    std::vector<Source> playing;
    if (const SoundElement* sound = soundData->Find(soundName)) {
        std::ranges::copy_if(_sfxSources, std::back_inserter(playing), [&](const Source& source) {
            // Matches by clip, so two names that share a clip count as the same sound.
            return source->clip == sound->clip && source->IsPlaying();
        });
    }
    return playing;
}
