/*
 * Runs the built program as a child process and checks its exit code and output in four
 * situations: bad arguments or settings, a broken asset, an ordinary end, and a data folder
 * already in use. Tests that need a window create a virtual desktop and hand its variable to the
 * child. They wait for that window before they act on a running program.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

#include "support/child_process.h"
#include "support/virtual_desktop.h"

namespace {

using support::ChildProcess;
using testing::HasSubstr;
using testing::Not;

const std::filesystem::path kBuildFolder = UNFASTEN_BUILD_DIR;
const std::string kProgram = kBuildFolder / "unfasten";

TEST(Program, RefusesToStartInOneClearLine) {
    const support::TempFolder folder;
    const std::string settings = folder.Path() / "unfasten/config.json";
    create_directory(folder.Path() / "unfasten");
    // The number given for accessCode is what gets the file rejected. Just the last case points
    // XDG_CONFIG_HOME at this folder, so the others don't meet the file.
    std::ofstream(settings) << R"({"accessCode": 9})";

    const struct {
        std::vector<std::string> command;
        std::vector<std::string> environment;
        std::string reason;
    } cases[] = {
        {{kProgram, "--fast"}, {}, "--fast"},
        {{kProgram}, {}, "no display"},
        {{kProgram, "--assets", folder.Path()}, {}, "assets are not in " + folder.Path().string()},
        {{kProgram, "--config", "absent.json"}, {}, "no settings file absent.json"},
        {{kProgram}, {"XDG_CONFIG_HOME=" + folder.Path().string()}, settings + ": accessCode"},
    };
    for (const auto& [command, environment, reason] : cases) {
        ChildProcess program(command, environment);
        EXPECT_THAT(program.Wait(), testing::AnyOf(1, 2)) << reason;
        // The pattern allows one line break, at the very end, so a second line of output fails the
        // test just as a missing reason does.
        EXPECT_THAT(program.Output(),
                    testing::AllOf(testing::MatchesRegex("unfasten: [^\n]*\n"), HasSubstr(reason)));
    }
}

TEST(Program, EndsWhenTheGameSceneCannotBeBuilt) {
    support::VirtualDesktop desktop;
    const support::TempFolder assets;
    copy(kBuildFolder / "assets", assets.Path(), std::filesystem::copy_options::recursive);
    // Spoils the copy and leaves the build folder as it was for the other tests. The error must
    // name both the file and the key.
    std::ofstream(assets.Path() / "Configuration/SoundData.json") << R"({"soundElements": 3})";

    ChildProcess program({kProgram, "--assets", assets.Path()}, {desktop.Variable()});
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_THAT(program.Output(), HasSubstr("unfasten: Configuration/SoundData: soundElements"));
}

TEST(Program, QuitsCleanlyWhenClosedOrSignalled) {
    support::VirtualDesktop desktop;
    // 0 stands for closing the window, while the other two are sent as signals. Each round starts
    // a new program.
    for (const int signal : {0, SIGINT, SIGTERM}) {
        ChildProcess program({kProgram}, {desktop.Variable()});
        ASSERT_TRUE(desktop.AwaitWindow()) << program.Output();
        if (signal == 0) {
            desktop.CloseWindow();
        } else {
            program.Signal(signal);
        }
        EXPECT_EQ(program.Wait(), 0) << signal << program.Output();
        EXPECT_THAT(program.Output(), Not(HasSubstr("error:")));
        // However the program ends, it must have left something in the data folder under its home.
        EXPECT_FALSE(is_empty(program.Home() / ".local/share/unfasten"));
    }
}

TEST(Program, RefusesASecondInstanceOnTheSameDataFolder) {
    support::VirtualDesktop desktop;
    const support::TempFolder data;
    ChildProcess first({kProgram, "--data-dir", data.Path()}, {desktop.Variable()});
    ASSERT_TRUE(desktop.AwaitWindow()) << first.Output();

    // `first` is still running on the folder at this point, which is what makes `second` give up
    // with 1.
    ChildProcess second({kProgram, "--data-dir", data.Path()}, {desktop.Variable()});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Output(), HasSubstr(data.Path()));
}

} // namespace
