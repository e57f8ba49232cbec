#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/scene_singleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "ui/sound/sound_data.h"

/// Plays the game's music and effects and gives its one vibration, as far as the player's settings allow.
/// A name that the sound table lacks plays nothing.
class ServiceController : public Tornivo::Utilities::Singleton<ServiceController> {
public:
    /// As `loopTimes`: repeat without a gap and without end.
    static constexpr int kLoopForever = -1;

    std::shared_ptr<const SoundData> soundData;
    engine::Ref<engine::AudioSource> musicSource;
    /// The first effect source. It is cloned when more are needed, so it must come from a template.
    engine::Ref<engine::AudioSource> sfxSource;

    /// Music fades in after the current track has faded out, and loops as its entry says.
    /// An effect may overlap itself, but loops only once at a time.
    void PlaySound(SoundName soundName, bool loop = false);

    /// Starts an effect `loopTimes` times, a quarter of a second apart.
    void PlaySound(SoundName soundName, int loopTimes);

    /// Plays effects back to back, by game time.
    void PlaySFXConsecutively(const std::vector<SoundName>& soundNames);

    /// Switched off, the music plays on unheard.
    void SetMusic(bool enable) const;

    void StopSFX(SoundName soundName);
    void StopAllSoundFxs();

    /// For effects only.
    bool IsSoundPlaying(SoundName soundName) const;

    static void Vibrate();

private:
    using Source = engine::Ref<engine::AudioSource>;

    void Start() override;

    /// Deals with everything but an effect that may be heard, whose entry it answers.
    const SoundElement* PlayMusicOrFindEffect(SoundName soundName);

    void PlayMusic(const SoundElement& type);
    void FadeIn(const SoundElement& type);
    std::optional<engine::Tween> StopCurrentMusic(engine::Seconds fadeOutTime) const;

    void PlaySFX(const SoundElement& type, bool loop);
    /// A negative `customDelay` stands for the clip's length.
    void PlaySFX(const SoundElement& type, int loopTimes, engine::Seconds customDelay);
    engine::Routine PlaySoundLoop(Source sfxInstance, SoundElement type, int loopTimes,
                                  engine::Seconds customDelay);
    static engine::Routine PlaySoundConsecutively(Source source, std::vector<SoundElement> soundElem);
    void StopRepeating(const engine::AudioSource& source);

    engine::AudioSource& GetAvailableSource();
    std::vector<Source> SourcesPlaying(SoundName soundName) const;

    std::vector<Source> _sfxSources;
    std::map<const engine::AudioSource*, engine::RoutineId> _loopingSources;
    engine::Tween _musicFade;
};
