/*
 * Gives each requested clip an audio with an id, keeps it in the table of its kind and drives
 * those tables frame by frame. The Play methods prepare an audio, look it up again by its id and
 * start it. Update moves audios that have ended into one pool shared by the kinds, where Find
 * still sees them. Loading a scene drops audios that are not persistent from the tables and the
 * pool. The static methods work on the one object that Instance finds or builds.
 */
#include "ui/toolkit/sound_manager.h"

#include <stdexcept>

#include "data/plain_preference_keys.h"
#include "data/toolkit/load_resources_controller.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

// Adopts a manager already in the world, or else creates an object for one. The saved volumes are
// read only during this setup, so a later change to the preferences reaches the manager only
// through the volume setters.
SoundManager& SoundManager::Instance() {
    if (!instance) {
        engine::World& world = engine::World::Instance();
        auto* found = world.FindComponent<SoundManager>();
        instance = found != nullptr ? found : &world.Create("SoundManager").AddComponent<SoundManager>();
        instance->Owner().SetParent(nullptr);
        engine::World::KeepAcrossScenes(instance->Owner());
        instance->_globalSource = instance->Owner().AddComponent<engine::AudioSource>();

        const engine::Preferences& preferences = engine::PlainPreferences::Instance();
        instance->_kinds[AudioType::Music].volume = preferences.GetFloat(UtilityGame::VolumeMusic, 1);
        instance->_kinds[AudioType::Sound].volume = preferences.GetFloat(UtilityGame::VolumeSoundFx, 1);
    }
    return *instance;
}

bool SoundManager::GetAudioTypeIgnoreDuplicateSetting(AudioType type) {
    switch (type) {
    case AudioType::Music:
        return IgnoreDuplicateMusic;
    case AudioType::Sound:
        return IgnoreDuplicateSounds;
    case AudioType::UISound:
        return IgnoreDuplicateUISounds;
    }
    return false;
}

int SoundManager::PrepareMusic(Clip clip, float volume, bool loop, bool persist, Seconds fadeIn,
                               Seconds fadeOut, std::optional<Seconds> /*currentMusicFadeOut*/,
                               engine::GameObject* sourceTransform) {
    return PrepareAudio(
        {AudioType::Music, std::move(clip), volume, loop, persist, fadeIn, fadeOut, sourceTransform});
}

int SoundManager::PrepareSound(Clip clip, float volume, bool loop, engine::GameObject* sourceTransform) {
    return PrepareAudio({.type = AudioType::Sound,
                         .clip = std::move(clip),
                         .volume = volume,
                         .loop = loop,
                         .sourceTransform = sourceTransform});
}

int SoundManager::PrepareUISound(Clip clip, float volume) {
    return PrepareAudio({AudioType::UISound, std::move(clip), volume});
}

int SoundManager::PlayMusic(Clip clip, float volume, bool loop, bool persist, Seconds fadeIn, Seconds fadeOut,
                            std::optional<Seconds> currentMusicFadeOut, engine::GameObject* sourceTransform) {
    // Stopping comes before preparing: once the new track is in the music table, StopAllMusic
    // would stop it as well.
    StopAllMusic(currentMusicFadeOut);
    return PlayAudio(
        PrepareMusic(std::move(clip), volume, loop, persist, fadeIn, fadeOut, {}, sourceTransform));
}

int SoundManager::PlaySound(Clip clip, float volume, bool loop, engine::GameObject* sourceTransform) {
    return PlayAudio(PrepareSound(std::move(clip), volume, loop, sourceTransform));
}

int SoundManager::PlayBasicSound(Clip clip, float volume) {
    return PlayAudio(PrepareSound(std::move(clip), volume), true);
}

int SoundManager::PlayUISound(Clip clip, float volume) {
    return PlayAudio(PrepareUISound(std::move(clip), volume));
}

void SoundManager::PlaySound(SoundName name) {
    const SoundElement& entry = EntryOf(name);
    switch (entry.audioType) {
    case AudioType::Music:
        PlayMusic(entry.clip, entry.volume, entry.loop, entry.persist, entry.fadeInSeconds,
                  entry.fadeOutSeconds);
        return;
    case AudioType::Sound:
        PlaySound(entry.clip, entry.volume);
        return;
    case AudioType::UISound:
        return;
    }
    // Reached only when the entry's kind is none of the three cases above.
    throw std::out_of_range(fmt::format("Sound {} is of no known kind", static_cast<int>(name)));
}

void SoundManager::PlayBasicSound(SoundName name) {
    const SoundElement& entry = EntryOf(name);
    PlayBasicSound(entry.clip, entry.volume);
}

void SoundManager::StopAll(std::optional<Seconds> musicFadeOut) {
    StopAllMusic(musicFadeOut);
    StopAllSounds();
    StopAllUISounds();
}

void SoundManager::StopAllMusic(std::optional<Seconds> fadeOut) {
    for (const auto& [id, audio] : KindOf(AudioType::Music).audios) {
        // An empty optional compares less than any duration, so both no value and zero keep the
        // track's own fade. A value of 2 seconds is written to the track before Stop is called.
        if (fadeOut > Seconds::zero()) {
            audio->FadeOutSeconds = *fadeOut;
        }
        audio->Stop();
    }
}

std::shared_ptr<Audio> SoundManager::GetAudio(const Key& key) {
    for (const AudioType type : kTypes) {
        if (auto audio = Find(type, key)) {
            return audio;
        }
    }
    return nullptr;
}

// Moves the map node itself, so the id and the shared pointer stay as they are. The type must be
// the audio's own: Find checks both the table and Type(), and would miss an audio filed under
// another kind.
bool SoundManager::RestoreAudioFromPool(AudioType type, int id) {
    auto pooled = Instance()._audioPool.extract(id);
    if (!pooled) {
        return false;
    }
    // Update erases entries that report themselves as pooled, so the mark is cleared before the
    // audio goes back into a live table.
    pooled.mapped()->_state.pooled = false;
    KindOf(type).audios.insert(std::move(pooled));
    return true;
}

void SoundManager::DisableIgnoreDuplicateAudio(AudioType type, const Clip& clip) {
    // Only the first match changes; other audios with the same clip keep their flag. With the flag
    // off, PrepareAudio no longer reuses this audio.
    if (const auto audio = Find(type, clip)) {
        audio->IsIgnoreDuplicateAudio = false;
    }
}

void SoundManager::EnableBasicAudio(AudioType type, const Clip& clip) {
    if (const auto audio = Find(type, clip)) {
        audio->IsBasicAudio = true;
    }
}

// Searches the live table before the pool, and each by ascending id, so among several audios with
// one clip the live one with the lowest id wins. A key matches only in the form it holds: the
// number 5 is compared with ids, never with clips. The pool mixes the kinds, hence the test of the
// type.
std::shared_ptr<Audio> SoundManager::Find(AudioType type, const Key& key) {
    for (const Table* table : {&KindOf(type).audios, &Instance()._audioPool}) {
        for (const auto& [id, audio] : *table) {
            if (audio->Type() == type && (key == Key(id) || key == Key(audio->Clip()))) {
                return audio;
            }
        }
    }
    return nullptr;
}

int SoundManager::PrepareAudio(const Audio::Request& request) {
    if (!request.clip) {
        engine::LogError("[Sound Manager] Audio clip is null");
    }
    std::shared_ptr<Audio> audio = Find(request.type, request.clip);
    // A match whose flag is off is left as it is, and the clip gets a further audio of its own.
    if (audio && audio->IsIgnoreDuplicateAudio) {
        audio->Init(request);
    } else {
        audio = std::make_shared<Audio>(request);
    }
    // A reused audio may already be listed under its id; emplace then changes nothing.
    KindOf(request.type).audios.emplace(audio->AudioID(), audio);
    return audio->AudioID();
}

int SoundManager::PlayAudio(int id, bool basic) {
    const std::shared_ptr<Audio> audio = GetAudio(id);
    // Written for either value, so an audio last played as a basic sound becomes an ordinary one
    // when it is reused by PlaySound.
    audio->IsBasicAudio = basic;
    audio->Play();
    return id;
}

// Looks each name up in the sound table once. A miss stays cached as an empty optional, so asking
// again throws again without loading the table. The returned reference stays valid, because map
// nodes do not move and nothing here erases them.
const SoundElement& SoundManager::EntryOf(SoundName name) {
    const auto [cached, isNew] = Instance()._soundDict.try_emplace(name);
    if (isNew) {
        const auto table = LoadResourcesController::Instance()->LoadSoundData();
        if (const SoundElement* entry = table ? table->Find(name) : nullptr) {
            cached->second = *entry;
        }
    }
    if (!cached->second) {
        throw std::invalid_argument(fmt::format("The sound table has no sound {}", static_cast<int>(name)));
    }
    return *cached->second;
}

void SoundManager::ForEach(AudioType type, void (Audio::*operation)()) {
    for (const auto& [id, audio] : KindOf(type).audios) {
        (*audio.*operation)();
    }
}

void SoundManager::ForEach(void (Audio::*operation)()) {
    for (const AudioType type : kTypes) {
        ForEach(type, operation);
    }
}

void SoundManager::OnEnable() {
    engine::SceneManager::Instance().sceneLoaded.Add({this, &SoundManager::OnSceneLoaded});
}

void SoundManager::OnDisable() {
    engine::SceneManager::Instance().sceneLoaded.Remove({this, &SoundManager::OnSceneLoaded});
}

void SoundManager::Update() {
    for (auto& [type, kind] : _kinds) {
        for (const auto& [id, audio] : kind.audios) {
            audio->Update();
            // A paused audio is not playing either, but it has not ended and must keep its place.
            if (!audio->IsPlaying() && !audio->Paused()) {
                audio->Retire();
                _audioPool.emplace(id, audio);
            }
        }
        // Erasing waits until the loop is done, since removing the current entry would invalidate
        // its iterator. The pool's shared pointer keeps the audio alive.
        std::erase_if(kind.audios, [](const auto& entry) { return entry.second->Pooled(); });
    }
}

void SoundManager::OnSceneLoaded(const std::string& /*name*/) {
    const auto hasExpired = [](const auto& entry) {
        return !entry.second->Persist && entry.second->Activated();
    };
    for (auto& [type, kind] : _kinds) {
        for (const auto& entry : kind.audios) {
            if (hasExpired(entry)) {
                entry.second->Retire();
            }
        }
        // The test runs a second time after Retire, so Retire must leave Persist and Activated
        // unchanged. Audios not yet activated are kept, even when they are not persistent.
        std::erase_if(kind.audios, hasExpired);
    }
    std::erase_if(_audioPool, hasExpired);
}
