#include <string>
#include <vector>

#include "app/desktop_host.h"
#include "app/folders.h"
#include "app/game.h"
#include "data/db_controller.h"
#include "engine/scene/world.h"
#include "gameplay/game_controller.h"
#include "report.h"
#include "services/local/local_services.h"

namespace {

/// Waits for the first level, loads the given ones, and quits.
class Probe : public engine::Component {
public:
    explicit Probe(std::vector<int> levels) : _levels(std::move(levels)) {}

private:
    void Start() override { StartRoutine(Run()); }

    engine::Routine Run() const {
        do {
            co_await engine::NextFrame();
        } while (!GameController::Instance() ||
                 GameController::Instance()->GameState() != GameState::Playing);
        co_await engine::WaitForEndOfFrame();
        bench::ReportReady();

        for (const int level : _levels) {
            DBController::Instance()->SetCurrentLevel(level);
            GameController::Instance()->LoadLevel(level);
            co_await engine::NextFrame();
            co_await engine::NextFrame();
            bench::ReportResidentMemory();
        }
        engine::Application::Instance().RequestQuit();
    }

    std::vector<int> _levels;
};

} // namespace

/// The real game in the real world, as the program starts it: game_probe DATA_FOLDER [LEVEL...]
int main(int argc, char** argv) {
    std::vector<int> levels;
    for (int i = 2; i < argc; ++i) {
        levels.push_back(std::stoi(argv[i]));
    }

    engine::Window window(app::kProductName);
    engine::Engine core(app::DesktopHost(window, app::FindAssets(std::nullopt), argv[1]));
    const app::Game game(core, {}, services::MakeLocalServices());
    engine::GameObject& probe = engine::World::Instance().Create("Probe");
    engine::World::KeepAcrossScenes(probe);
    probe.AddComponent<Probe>(std::move(levels));
    window.Run(core);
}
