#include <string>
#include <vector>

#include "app/desktop_host.h"
#include "app/folders.h"
#include "app/game.h"
#include "data/db_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "gameplay/game_controller.h"
#include "report.h"
#include "services/local/local_services.h"
#include "ui/daily/daily_reward.h"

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
            co_await engine::NextFrame();
            const double start = bench::MillisecondsNow();
            DBController::Instance()->SetCurrentLevel(level);
            GameController::Instance()->LoadLevel(level);
            co_await engine::WaitForEndOfFrame();
            // The level's bodies are built in the next physics step.
            engine::Physics::Instance().Step();
            std::cout << "load " << bench::MillisecondsNow() - start << '\n';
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

    engine::Window window(app::kProductName, engine::Window::Sync::None);
    engine::Engine core(app::DesktopHost(window, app::FindAssets(std::nullopt), argv[1]));
    window.SetIcon(*engine::Sprite::Load("logo/mark"));
    DailyReward::IsNewDay(); // Asking uses the day up, so that no panel covers the levels.
    const app::Game game(core, {}, services::MakeLocalServices());
    engine::GameObject& probe = engine::World::Instance().Create("Probe");
    engine::World::KeepAcrossScenes(probe);
    probe.AddComponent<Probe>(std::move(levels));
    window.Run(core);
}
