/*
 * Checks how the desktop device derives a language from the environment, keeps an install
 * identifier among the stored files, and reports addresses it cannot open.
 */
#include "engine/platform/desktop_device.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace {

using engine::DesktopDevice;
using engine::SystemLanguage;
using testing::HasSubstr;

TEST(DesktopDevice, TakesItsLanguageFromTheFirstVariableThatIsSet) {
    struct Case {
        const char* language;
        const char* lang;
        SystemLanguage expected;
    };
    // These could otherwise reach the test from the surrounding environment and decide the
    // language.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    // The first entry of the LANGUAGE list beats LANG, and an empty variable counts as unset. The
    // region matters for zh_HK, while the suffix of sr@latin does not. The code fil must not be
    // taken for fi, which is Finnish. With nothing set the answer is English.
    for (const Case& example : {Case{"ru:en", "de_DE.UTF-8", SystemLanguage::Russian},
                                {"", "pt_BR.UTF-8", SystemLanguage::Portuguese},
                                {"", "zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
                                {"", "sr@latin", SystemLanguage::SerboCroatian},
                                {"", "fil_PH", SystemLanguage::Unknown},
                                {"", "C.UTF-8", SystemLanguage::English},
                                {"", "", SystemLanguage::English}}) {
        setenv("LANGUAGE", example.language, 1);
        setenv("LANG", example.lang, 1);
        EXPECT_EQ(DesktopDevice().Language(), example.expected) << example.lang;
    }
}

TEST(DesktopDevice, HasOneIdentifierPerInstall) {
    // Each call is a separate run on the given files, so equal results mean that the identifier
    // was stored there and not merely kept in memory.
    const auto identifierOn = [](const support::MemoryFileSystem& disk) {
        const support::TestEngine run(1, disk.Share());
        return DesktopDevice().UniqueIdentifier();
    };
    const support::MemoryFileSystem disk;
    EXPECT_EQ(identifierOn(disk), identifierOn(disk));
    EXPECT_NE(identifierOn(disk), identifierOn(support::MemoryFileSystem()));
}

TEST(DesktopDevice, LogsOneLineForAnAddressThatNothingOpens) {
    const support::LogCapture log;
    DesktopDevice().OpenUrl("unheardof://details?id=1");
    // A command that opens addresses would read a leading dash as an option, yet this must end in
    // one log line like the other.
    DesktopDevice().OpenUrl("--help");
    EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr("unheardof://"), HasSubstr("--help")));
}

} // namespace
