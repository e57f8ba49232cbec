/*
 * Opens the SDL audio output under a driver chosen by environment variable and checks what Play
 * returns and what reaches the log.
 */
#include "engine/platform/sdl_audio_output.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/io/resources.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct SdlAudioOutputTest : testing::Test, support::TestEngine {
    static std::unique_ptr<AudioOutput> OpenWithDriver(const char* driver) {
        // SDL reads this variable when its audio starts, so it has to be set before the output is
        // opened.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return OpenAudioOutput();
    }

    std::shared_ptr<const AudioClip> click = Resources::Instance().Load<AudioClip>("sounds/click");
};

TEST_F(SdlAudioOutputTest, WithoutADeviceItWarnsOnceAndStaysSilent) {
    const auto output = OpenWithDriver("none");

    EXPECT_EQ(output->Play(click, false, 1), nullptr);
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("No sound device")));
}

TEST_F(SdlAudioOutputTest, MusicAndAnyNumberOfEffectsSoundAtOnceAndABrokenClipIsReportedOnce) {
    const auto output = OpenWithDriver("dummy");
    // Keeping the returned voices holds all 21, one of music and 20 of effects, at the same time.
    std::vector<std::unique_ptr<Voice>> voices;
    voices.push_back(output->Play(Resources::Instance().Load<AudioClip>("sounds/music_background"), true, 1));
    for (int i = 0; i < 20; ++i) {
        voices.push_back(output->Play(click, false, 1));
    }
    EXPECT_THAT(voices, testing::Each(testing::NotNull()));

    const auto broken = std::make_shared<AudioClip>(AudioClip{"broken", "noise"});
    // Both calls give null, yet the log ends up with a single line naming the clip.
    EXPECT_EQ(output->Play(broken, false, 1), nullptr);
    EXPECT_EQ(output->Play(broken, false, 1), nullptr);
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("'broken'")));
}

} // namespace
} // namespace engine
