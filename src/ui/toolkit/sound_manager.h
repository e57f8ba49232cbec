#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "ui/toolkit/audio.h"

/// Plays any number of sounds of three kinds, each with its own fades, under global volumes. A sound is known
/// by its id; once it has ended it waits in a pool, from which a request for the same clip takes it again.
/// The manager's object is made at the first use and kept across scenes. Main thread only.
class SoundManager : public engine::Component {
public:
    using Clip = Audio::ClipPointer;
    using Seconds = engine::Seconds;

    static constexpr Seconds kMusicFade{1};

    static engine::GameObject& Gameobject() { return Instance().Owner(); }

    /// The source that all basic sounds share.
    static engine::AudioSource& GlobalAudioSource() { return *Instance()._globalSource; }

    /// @name Global volumes
    /// A sound's volume is multiplied by the first and by that of its kind. Those of music and sounds begin
    /// at the plain preferences "VolumeMusic" and "VolumeSoundFx", the others at 1.
    /// @{
    static float GlobalVolume() { return Instance()._globalVolume; }
    static void SetGlobalVolume(float volume) { Instance()._globalVolume = volume; }
    static float GlobalMusicVolume() { return GlobalVolumeOf(AudioType::Music); }
    static void SetGlobalMusicVolume(float volume) { KindOf(AudioType::Music).volume = volume; }
    static float GlobalSoundsVolume() { return GlobalVolumeOf(AudioType::Sound); }
    static void SetGlobalSoundsVolume(float volume) { KindOf(AudioType::Sound).volume = volume; }
    static float GlobalUISoundsVolume() { return GlobalVolumeOf(AudioType::UISound); }
    static void SetGlobalUISoundsVolume(float volume) { KindOf(AudioType::UISound).volume = volume; }
    static float GlobalVolumeOf(AudioType type) { return KindOf(type).volume; }
    /// @}

    /// @name Notes for callers; only `Audio::IsIgnoreDuplicateAudio` decides what is reused.
    /// @{
    static inline bool IgnoreDuplicateMusic = false;
    static inline bool IgnoreDuplicateSounds = false;
    static inline bool IgnoreDuplicateUISounds = false;
    static bool GetAudioTypeIgnoreDuplicateSetting(AudioType type);
    /// @}

    /// @name Preparing
    /// Each answers the id of an audio that is ready for `Audio::Play`. A null clip is logged and plays
    /// nothing.
    /// @{
    static int PrepareMusic(Clip clip, float volume = 1, bool loop = false, bool persist = false,
                            Seconds fadeIn = kMusicFade, Seconds fadeOut = kMusicFade,
                            std::optional<Seconds> currentMusicFadeOut = {},
                            engine::GameObject* sourceTransform = nullptr);
    static int PrepareSound(Clip clip, float volume = 1, bool loop = false,
                            engine::GameObject* sourceTransform = nullptr);
    static int PrepareSound(Clip clip, bool loop) { return PrepareSound(std::move(clip), 1, loop); }
    static int PrepareUISound(Clip clip, float volume = 1);
    /// @}

    /// @name Playing
    /// Each prepares, plays and answers the id. Music first stops all other music, as `StopAllMusic` does
    /// with `currentMusicFadeOut`.
    /// @{
    static int PlayMusic(Clip clip, float volume = 1, bool loop = false, bool persist = false,
                         Seconds fadeIn = kMusicFade, Seconds fadeOut = kMusicFade,
                         std::optional<Seconds> currentMusicFadeOut = {},
                         engine::GameObject* sourceTransform = nullptr);
    static int PlaySound(Clip clip, float volume = 1, bool loop = false,
                         engine::GameObject* sourceTransform = nullptr);
    static int PlaySound(Clip clip, bool loop) { return PlaySound(std::move(clip), 1, loop); }
    static int PlayBasicSound(Clip clip, float volume);
    static int PlayUISound(Clip clip, float volume = 1);
    /// @}

    /// Plays an entry of the sound table as music or as a sound; one for the interface plays nothing.
    /// Throws when the table has no such entry.
    static void PlaySound(SoundName name);

    /// Plays an entry of any kind as a basic sound.
    static void PlayBasicSound(SoundName name);

    /// A positive `musicFadeOut` replaces each track's own.
    static void StopAll(std::optional<Seconds> musicFadeOut = {});
    static void StopAllMusic(std::optional<Seconds> fadeOut = {});
    static void StopAllSounds() { ForEach(AudioType::Sound, &Audio::Stop); }
    static void StopAllUISounds() { ForEach(AudioType::UISound, &Audio::Stop); }

    static void PauseAll() { ForEach(&Audio::Pause); }
    static void PauseAllMusic() { ForEach(AudioType::Music, &Audio::Pause); }
    static void PauseAllSounds() { ForEach(AudioType::Sound, &Audio::Pause); }
    static void PauseAllUISounds() { ForEach(AudioType::UISound, &Audio::Pause); }

    static void ResumeAll() { ForEach(&Audio::Resume); }
    static void ResumeAllMusic() { ForEach(AudioType::Music, &Audio::Resume); }
    static void ResumeAllSounds() { ForEach(AudioType::Sound, &Audio::Resume); }
    static void ResumeAllUISounds() { ForEach(AudioType::UISound, &Audio::Resume); }

    /// What an audio is looked up by: its id or its clip.
    using Key = std::variant<int, Clip>;

    /// Null when there is none, the pool included. The first looks among music, sounds and interface sounds
    /// in that order.
    static std::shared_ptr<Audio> GetAudio(const Key& key);
    static std::shared_ptr<Audio> GetMusicAudio(const Key& key) { return Find(AudioType::Music, key); }
    static std::shared_ptr<Audio> GetSoundAudio(const Key& key) { return Find(AudioType::Sound, key); }
    static std::shared_ptr<Audio> GetUISoundAudio(const Key& key) { return Find(AudioType::UISound, key); }

    /// Has a pooled audio updated again. Answers whether the pool held it.
    static bool RestoreAudioFromPool(AudioType type, int id);

    /// These change the audio of this kind and clip, if there is one.
    static void DisableIgnoreDuplicateAudio(AudioType type, const Clip& clip);
    static void EnableBasicAudio(AudioType type, const Clip& clip);

private:
    using Table = std::map<int, std::shared_ptr<Audio>>;

    struct Kind {
        Table audios;
        float volume = 1;
    };

    static constexpr std::array kTypes{AudioType::Music, AudioType::Sound, AudioType::UISound};

    static SoundManager& Instance();
    static Kind& KindOf(AudioType type) { return Instance()._kinds[type]; }
    static std::shared_ptr<Audio> Find(AudioType type, const Key& key);
    static int PrepareAudio(const Audio::Request& request);
    static int PlayAudio(int id, bool basic = false);
    static const SoundElement& EntryOf(SoundName name);
    static void ForEach(AudioType type, void (Audio::*operation)());
    static void ForEach(void (Audio::*operation)());

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnSceneLoaded(const std::string& name);

    static inline engine::Ref<SoundManager> instance;

    engine::Ref<engine::AudioSource> _globalSource;
    float _globalVolume = 1;
    std::map<AudioType, Kind> _kinds;
    Table _audioPool;
    std::map<SoundName, std::optional<SoundElement>> _soundDict;
};
