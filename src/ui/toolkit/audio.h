#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "ui/sound/sound_data.h"

/// One sound of the `SoundManager`: a clip, its settings, its fade and the source that plays it. Fades run in
/// real time; one of no length is over at the next update.
class Audio {
public:
    using AudioType = ::AudioType;
    using ClipPointer = std::shared_ptr<const engine::AudioClip>;

    /// What a caller of the manager asks for.
    struct Request {
        AudioType type = AudioType::Sound;
        ClipPointer clip;
        float volume = 1;
        bool loop = false;
        bool persist = false;
        engine::Seconds fadeIn{0};
        engine::Seconds fadeOut{0};
        engine::Ref<engine::GameObject> sourceTransform;
    };

    explicit Audio(const Request& request);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// A further request for the same clip and kind reuses this audio rather than making another.
    bool IsIgnoreDuplicateAudio = true;

    /// It plays as a one-shot on the manager's global source.
    bool IsBasicAudio = false;

    /// It outlasts a scene load.
    bool Persist = false;

    engine::Seconds FadeInSeconds{0};
    engine::Seconds FadeOutSeconds{0};

    int AudioID() const { return _id; }
    AudioType Type() const { return _type; }
    bool IsPlaying() const { return _state.playing; }
    bool Paused() const { return _state.paused; }

    /// Fading out after `Stop`.
    bool Stopping() const { return _state.stopping; }

    /// It has been updated with a source since it was prepared.
    bool Activated() const { return _state.activated; }

    /// The manager has stopped updating it.
    bool Pooled() const { return _state.pooled; }

    /// Where the fade stands, before the global volumes.
    float Volume() const { return _state.volume; }

    /// None until it is played, and again once it is pooled.
    const engine::Ref<engine::AudioSource>& AudioSource() const { return _source; }

    /// The object that is to carry the source: the manager's own unless another is set.
    engine::GameObject& SourceTransform() const;
    void SetSourceTransform(engine::GameObject* object) { _sourceTransform = object; }

    /// @name Settings
    /// Each is brought into its range, and handed to the source if there is one.
    /// @{
    const ClipPointer& Clip() const { return _clip; }
    void SetClip(ClipPointer clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    int Priority() const { return _acoustics.priority; }
    void SetPriority(int priority);
    float Pitch() const { return _acoustics.pitch; }
    void SetPitch(float pitch);
    float StereoPan() const { return _acoustics.stereoPan; }
    void SetStereoPan(float pan);
    float SpatialBlend() const { return _acoustics.spatialBlend; }
    void SetSpatialBlend(float blend);
    float ReverbZoneMix() const { return _acoustics.reverbZoneMix; }
    void SetReverbZoneMix(float mix);
    float DopplerLevel() const { return _acoustics.dopplerLevel; }
    void SetDopplerLevel(float level);
    float Spread() const { return _acoustics.spread; }
    void SetSpread(float degrees);
    engine::AudioRolloffMode RolloffMode() const { return _acoustics.rolloffMode; }
    void SetRolloffMode(engine::AudioRolloffMode mode);
    float Min3DDistance() const { return _acoustics.minDistance; }
    void SetMin3DDistance(float distance);
    float Max3DDistance() const { return _acoustics.maxDistance; }
    void SetMax3DDistance(float distance);
    void Set3DDistances(float min, float max);
    /// @}

    /// Starts the clip and fades to `volume`, or to the volume first asked for. It does nothing once the
    /// manager has dropped this audio.
    void Play(std::optional<float> volume = {});

    /// Fades to silence and then stops.
    void Stop();

    void Pause();
    void UnPause();
    void Resume() { UnPause(); }

    /// Fades to `volume`, which is brought within 0 and 1, from `startVolume` or from where it stands.
    /// Without `fadeSeconds` it takes `FadeOutSeconds` to a higher target and `FadeInSeconds` to any other.
    void SetVolume(float volume, std::optional<engine::Seconds> fadeSeconds = {},
                   std::optional<float> startVolume = {});

    /// Moves the fade on. The manager calls it once a frame.
    void Update();

private:
    friend class SoundManager;

    struct State {
        bool playing = false;
        bool paused = false;
        bool stopping = false;
        bool activated = false;
        bool pooled = false;
        float volume = 0;
    };

    struct Fade {
        float from = 0;
        float to = 0;
        engine::Seconds elapsed{0};
        std::optional<engine::Seconds> duration; ///< In place of the audio's own fade times.
    };

    /// Makes it as new, but for its id.
    void Init(const Request& request);

    /// Gives up the source and counts as pooled.
    void Retire();

    bool HasOwnSource() const;
    engine::AudioSource& FindFreeSource() const;
    void ReleaseSource();
    void CopySettings() const;
    void CopyVolume() const;
    void FadeTo(float volume);
    void AdvanceFade();

    template <class T>
    void Store(T& setting, T value);

    static inline int audioCounter = 0;

    int _id = audioCounter++;
    AudioType _type = AudioType::Sound;
    State _state;
    Fade _fade;
    float _initTargetVolume = 1;
    engine::Ref<engine::AudioSource> _source;
    engine::Ref<engine::GameObject> _sourceTransform;
    ClipPointer _clip;
    bool _loop = false;
    bool _mute = false;
    engine::Acoustics _acoustics;
};
