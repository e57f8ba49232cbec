/*
 * Tests the static SoundManager with hand-made clips of known length, so that RunFor decides which
 * have ended. Play calls return an id, and GetAudio turns an id, or the clip itself, into the
 * audio, which a test may hold on to after it has ended. An audio is separate from the engine
 * source it plays through: once finished it is pooled, and its source can pass to another.
 */
#include "ui/toolkit/sound_manager.h"

#include <gmock/gmock.h>

#include "engine/io/preferences.h"
#include "engine/scene/scene_manager.h"
#include "support/test_engine.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Fades move frame by frame, so a value read midway is only near the exact one.
constexpr float kTolerance = 0.01F;

struct SoundManagerTest : testing::Test, support::TestEngine {
    static SoundManager::Clip MakeClip(const char* name, engine::Seconds length) {
        return std::make_shared<engine::AudioClip>(engine::AudioClip{name, "", length});
    }

    const SoundManager::Clip ping = MakeClip("ping", 0.5s);
    const SoundManager::Clip pong = MakeClip("pong", 0.5s);
    const SoundManager::Clip song = MakeClip("song", 60s);
};

TEST_F(SoundManagerTest, AClipReusesItsAudioUnlessToldOtherwise) {
    const int id = SoundManager::PlaySound(ping);
    EXPECT_EQ(SoundManager::PlaySound(ping), id);
    EXPECT_NE(SoundManager::PlayUISound(ping), id);
    RunFor(1s);
    // The clip is over and its audio pooled, yet the id still finds it, and the next play returns
    // the same id.
    EXPECT_TRUE(SoundManager::GetAudio(id)->Pooled());
    EXPECT_EQ(SoundManager::PlaySound(ping), id);

    SoundManager::DisableIgnoreDuplicateAudio(AudioType::Sound, ping);
    EXPECT_NE(SoundManager::PlaySound(ping), id);
    EXPECT_EQ(SoundManager::GetMusicAudio(id), nullptr);
}

TEST_F(SoundManagerTest, APooledAudioPlaysAgainWithoutDisturbingTheOneThatTookItsSource) {
    const auto first = SoundManager::GetAudio(SoundManager::PlaySound(ping, 0.5F));
    const auto source = first->AudioSource();
    RunFor(1s);
    const auto second = SoundManager::GetAudio(SoundManager::PlaySound(pong, true));
    EXPECT_EQ(second->AudioSource(), source);

    // Its old source now loops pong, so the replay has to find another and carry over the volume
    // of 0.5.
    first->Play();
    RunFrames();
    EXPECT_EQ(first->AudioSource()->Volume(), 0.5F);
    RunFor(1s);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_THAT(audio.played, ElementsAre("ping", "pong", "ping"));
}

TEST_F(SoundManagerTest, MusicFadesInRealTimeUnderTheGlobalVolumesAndReplacesOtherMusic) {
    // With game time stopped, a fade can only move on real time.
    engine::Time::Instance().SetScale(0);
    engine::PlainPreferences::Instance().SetFloat("VolumeMusic", 0.5F);
    SoundManager::SetGlobalVolume(0.5F);
    const auto old = SoundManager::GetAudio(SoundManager::PlayMusic(song));
    RunFor(0.5s);
    EXPECT_NEAR(old->Volume(), 0.5F, kTolerance);
    RunFor(1s);
    // The audio's own volume has reached 1; the source gets 1 * 0.5 for music * 0.5 overall =
    // 0.25.
    EXPECT_EQ(old->AudioSource()->Volume(), 0.25F);

    // The last argument is the fade-out of the music being replaced: halfway through its 2 seconds
    // the old song is near 0.5, and after 2.1 it has ended.
    const auto next = SoundManager::GetAudio(SoundManager::PlayMusic(ping, 1, true, false, 0s, 0s, 2s));
    RunFor(1s);
    EXPECT_NEAR(old->Volume(), 0.5F, kTolerance);
    RunFor(1.1s);
    EXPECT_FALSE(old->IsPlaying());

    for (const auto& [asked, reached] : {std::pair(-1.0F, 0.0F), std::pair(2.0F, 1.0F)}) {
        next->SetVolume(asked);
        RunFrames();
        EXPECT_EQ(next->Volume(), reached);
        EXPECT_TRUE(next->IsPlaying());
    }
}

TEST_F(SoundManagerTest, APausedSoundWaitsAndAStoppedOneEnds) {
    const auto sound = SoundManager::GetAudio(SoundManager::PlaySound(ping));
    SoundManager::PauseAll();
    // Four times the clip's length, so it would be over had the pause not held it.
    RunFor(2s);
    SoundManager::ResumeAll();
    RunFrames();
    EXPECT_TRUE(sound->IsPlaying());
    SoundManager::StopAll();
    RunFrames();
    EXPECT_TRUE(sound->Pooled());
}

TEST_F(SoundManagerTest, ASceneLoadDropsAllButPersistentAudio) {
    const int music = SoundManager::PlayMusic(song, 1, true, true);
    const auto looped = SoundManager::GetAudio(SoundManager::PlaySound(ping, true));
    const auto source = looped->AudioSource();
    SoundManager::PlaySound(pong);
    RunFor(1s);

    engine::SceneManager::Instance().Register("Next", [] {});
    engine::SceneManager::Instance().Load("Next");
    // The test still holds the dropped audio; playing it must not start its source again.
    looped->Play();
    RunFrames();
    EXPECT_TRUE(SoundManager::GetAudio(music)->IsPlaying());
    EXPECT_EQ(SoundManager::GetAudio(ping), nullptr);
    EXPECT_EQ(SoundManager::GetAudio(pong), nullptr);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundManagerTest, ASoundOnAnotherObjectFadesWithDistance) {
    engine::GameObject& speaker = engine::World::Instance().Create("Speaker");
    const auto sound = SoundManager::GetAudio(SoundManager::PlaySound(song, 1, false, &speaker));
    const engine::Acoustics& acoustics = speaker.GetComponent<engine::AudioSource>().GetAcoustics();
    sound->Set3DDistances(2, 10);
    // Before a mode is set, the gain is the near distance over the actual one, 2 / 8 = 0.25.
    EXPECT_FLOAT_EQ(acoustics.GainAt(8), 0.25F);
    sound->SetRolloffMode(engine::AudioRolloffMode::Linear);
    sound->SetSpatialBlend(7);
    // 50 lies beyond the far limit of 10, where linear rolloff has reached 0; the blend of 7 has
    // to count as fully spatial for this.
    EXPECT_EQ(acoustics.GainAt(50), 0);

    engine::World::Instance().DestroyImmediate(speaker);
    RunFrames();
    EXPECT_TRUE(sound->Pooled());
}

TEST_F(SoundManagerTest, PlaysByNameAndBasicSoundsKeepTheirSharedSource) {
    SoundManager::PlayBasicSound(SoundName::Click);
    RunFor(2s);
    SoundManager::PlayBasicSound(SoundName::Key);
    EXPECT_TRUE(SoundManager::GlobalAudioSource().IsRunning());
    SoundManager::PlaySound(SoundName::Boom);
    SoundManager::PlaySound(SoundName::Coin);
    EXPECT_THAT(audio.played, ElementsAre("sounds/click", "sounds/key", "sounds/boom"));

    // An unknown name throws, whereas a null clip only logs an error.
    EXPECT_THROW(SoundManager::PlaySound(static_cast<SoundName>(99)), std::invalid_argument);
    SoundManager::PlaySound(nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("[Sound Manager] Audio clip is null"));
}

} // namespace
