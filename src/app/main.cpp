/*
 * Reads the command line, then builds a window, an engine and a game and hands control to the
 * window until its loop returns. Run settles help, version and usage errors before Play opens
 * anything, and main turns an exception that gets past both into a message and a failure status.
 * Play keeps every long-lived object on its stack, so they are destroyed in reverse: the game,
 * then the engine, then the window.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/desktop_host.h"
#include "app/folders.h"
#include "app/game.h"
#include "app/settings_file.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "services/local/local_services.h"

namespace {

constexpr int kUsageError = 2;

// An option that is not given stays empty, which is how Play tells "use the default" from a path
// the user chose.
struct Options {
    std::optional<std::filesystem::path> settingsFile;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> assets;
};

void Play(const Options& options) {
    app::Settings settings = app::LoadSettings(options.settingsFile);
    const std::filesystem::path assets = app::FindAssets(options.assets);
    const std::filesystem::path dataFolder =
        options.dataFolder ? absolute(*options.dataFolder) : app::UserDataFolder();

    engine::Window window(app::kProductName);
    engine::Engine core(app::DesktopHost(window, assets, dataFolder));
    window.SetIcon(*engine::Sprite::Load("logo/mark"));
    // The game needs a name although nothing reads it: as a temporary it would be destroyed before
    // the loop starts. The settings are moved into the call, so nothing after it may use them.
    const app::Game game(core, std::move(settings), services::MakeLocalServices());
    window.Run(core);
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App commandLine("A physics puzzle: move the screws until every bar has fallen.", "unfasten");
    commandLine
        .add_option("--config", options.settingsFile,
                    "The settings file [$XDG_CONFIG_HOME/unfasten/config.json]")
        ->type_name("FILE");
    commandLine
        .add_option("--data-dir", options.dataFolder, "Where progress is kept [$XDG_DATA_HOME/unfasten]")
        ->type_name("DIR");
    commandLine
        .add_option("--assets", options.assets, "The levels, sprites and sounds [those of the program]")
        ->type_name("DIR");
    commandLine.set_version_flag("--version", fmt::format("{} {}", app::kProductName, app::Version()));
    // CLI11 reports --help and --version by throwing too. CLI::Success derives from
    // CLI::ParseError, so its handler has to come first, or a request for help would end as a
    // usage error.
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "unfasten: {} (see --help)\n", error.what());
        return kUsageError;
    }
    Play(options);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "unfasten: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
