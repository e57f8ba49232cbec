#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/seconds.h"

/// The keys of the sound table, which stores their numbers.
enum class SoundName {
    MusicBackground,
    Click,
    MusicMenu,
    Boom,
    Complete,
    Firework1,
    Firework2,
    Key,
    ScrewDrive,
    ScrewLift,
    ScrewPut,
    Coin,
    MetalCollide,
};

enum class AudioType { Music, Sound, UISound };

/// One entry of the sound table.
struct SoundElement {
    SoundName soundName{};
    AudioType audioType{};
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = 1;
    /// For music; an effect loops when its request says so.
    bool loop = false;
    /// For the toolkit's sound manager: the sound outlasts a scene load.
    bool persist = false;
    engine::Seconds fadeInSeconds{0};
    /// How long the track that this one replaces takes to fade.
    engine::Seconds fadeOutSeconds{0};
};

/// The sound table, a resource such as "Configuration/SoundData". Its clips are named below "sounds/".
struct SoundData {
    std::vector<SoundElement> soundElements;

    /// The first entry of this name, or null.
    const SoundElement* Find(SoundName soundName) const;

    static std::shared_ptr<const SoundData> Read(const engine::Resources& resources, const std::string& name);
};
