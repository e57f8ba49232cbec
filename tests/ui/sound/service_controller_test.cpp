/*
 * Asks the sound service for sounds, advances a simulated clock with RunFor, then looks at
 * audio.played, which lists the started clips in order, or at the service's own sources. The
 * fixture builds settings and service afresh for each test. Clip lengths and fades come from the
 * service's own sound data, reached through Entry.
 */
#include "ui/sound/service_controller.h"

#include <gmock/gmock.h>

#include "app/sound_service.h"
#include "data/db_controller.h"
#include "support/test_engine.h"

namespace {

using namespace std::chrono_literals;
using enum SoundName;
using testing::ElementsAre;
using testing::IsEmpty;

struct SoundTest : testing::Test, support::TestEngine {
    SoundTest() {
        RunFrames();
        // Drops anything started while the service came up, so that the tests count their own
        // sounds alone.
        audio.played.clear();
    }

    const SoundElement& Entry(SoundName name) const { return *service.soundData->Find(name); }

    DBController& settings = Spawn<DBController>();
    ServiceController& service = app::BuildSoundService();
};

TEST_F(SoundTest, EveryNameHasAClipAndTheMusicLoopsOnWhileMuted) {
    for (int name = 0; name <= static_cast<int>(MetalCollide); ++name) {
        const SoundElement* sound = service.soundData->Find(static_cast<SoundName>(name));
        ASSERT_NE(sound, nullptr) << name;
        EXPECT_GT(sound->clip->length, sound->audioType == AudioType::Music ? 10s : 0s) << name;
    }

    service.SetMusic(false);
    // Runs past the end of the clip, so only a loop can still be playing.
    RunFor(Entry(MusicBackground).clip->length + 1s);
    EXPECT_TRUE(service.musicSource->Mute());
    EXPECT_TRUE(service.musicSource->IsPlaying());
}

TEST_F(SoundTest, ANewTrackFadesInAfterTheOldOneHasFadedOut) {
    const SoundElement& menu = Entry(MusicMenu);
    settings.SetSound(false);
    service.PlaySound(MusicMenu);

    // Halfway through the fade-out the new track must not have started; by the second check one
    // and a half fade-outs plus the fade-in have passed, so it is at full volume.
    RunFor(menu.fadeOutSeconds / 2);
    EXPECT_THAT(audio.played, IsEmpty());
    RunFor(menu.fadeOutSeconds + menu.fadeInSeconds);
    EXPECT_THAT(audio.played, ElementsAre("sounds/music_menu"));
    EXPECT_FLOAT_EQ(service.musicSource->Volume(), menu.volume);
}

TEST_F(SoundTest, EffectsOverlapOnSourcesThatAreReusedButLoopOnlyOnce) {
    const auto sourceCount = [&] { return service.Owner().Children().size() - 1; };
    for (const bool loop : {false, false, true, true}) {
        // Two plain plays need a source each and the two looping ones share one, which makes
        // three.
        service.PlaySound(Boom, loop);
    }
    EXPECT_EQ(sourceCount(), 3U);

    RunFor(10s);
    EXPECT_TRUE(service.IsSoundPlaying(Boom));
    service.StopSFX(Boom);
    EXPECT_FALSE(service.IsSoundPlaying(Boom));
    service.PlaySound(Click);
    EXPECT_EQ(sourceCount(), 3U);
}

TEST_F(SoundTest, ASequencePlaysBackToBackUntilItIsStopped) {
    service.PlaySFXConsecutively({Firework1, static_cast<SoundName>(99), Firework2, Complete});

    // Stops 0.05 seconds short of the first clip's end; the next 0.1 goes 0.05 past it. The
    // unknown name 99 is skipped.
    RunFor(Entry(Firework1).clip->length - 0.05s);
    EXPECT_THAT(audio.played, ElementsAre("sounds/firework1"));
    RunFor(0.1s);
    service.StopAllSoundFxs();
    EXPECT_FALSE(service.IsSoundPlaying(Firework2));
    RunFor(10s);
    EXPECT_THAT(audio.played, ElementsAre("sounds/firework1", "sounds/firework2"));
}

TEST_F(SoundTest, ARepeatedEffectStartsAQuarterOfASecondApart) {
    service.PlaySound(Click, 3);
    // Starts fall at 0, 0.25 and 0.5 seconds, so 0.4 lies between the second and the third.
    RunFor(0.4s);
    EXPECT_EQ(audio.played.size(), 2U);
    RunFor(2s);
    EXPECT_EQ(audio.played.size(), 3U);
}

TEST_F(SoundTest, WithSoundOffNoEffectStarts) {
    settings.SetSound(false);
    service.PlaySound(Click);
    service.PlaySound(Click, 2);
    service.PlaySFXConsecutively({Complete});
    EXPECT_THAT(audio.played, IsEmpty());
}

} // namespace
