/*
 * Puts the game on a stage for the measures and picks their levels. With window output the game
 * draws through a `WatchedDisplay`, which shares the stage's `showing`: it counts the frames shown
 * there and obeys the switch that forces each one. Without it the game gets no display at all.
 */
#include "stage.h"

#include <algorithm>
#include <numeric>

#include "engine/io/resources.h"
#include "gameplay/pieces/screw.h"
#include "support/solution.h"

namespace bench {
namespace {

// Wraps the real display and refers to the stage's `showing`, so it must not outlive the stage.
class WatchedDisplay : public engine::Display {
public:
    WatchedDisplay(std::unique_ptr<Display> display, Stage::Showing& showing)
        : _display(std::move(display)), _showing(showing) {}

    void Show(const engine::DrawList& frame) override {
        ++_showing.count;
        _display->Show(frame);
    }

    bool IsStale() const override { return _showing.always || _display->IsStale(); }

private:
    std::unique_ptr<Display> _display;
    Stage::Showing& _showing;
};

// Each bar counts 1 plus its holes: two bars with 3 and 2 holes weigh 7. A level whose text cannot
// be loaded makes `value` throw.
std::size_t WeightOf(int level) {
    const LevelData data =
        ParseLevel(engine::Resources::Instance().LoadText(LevelResourceName(level)).value());
    std::size_t weight = data.bars.size();
    for (const BarData& bar : data.bars) {
        weight += bar.holes.size();
    }
    return weight;
}

} // namespace

std::vector<int> ShippedLevels() {
    std::vector<int> levels(support::LevelCount());
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
}

int HeaviestLevel() {
    // Of levels with equal weight the first wins.
    return std::ranges::max(ShippedLevels(), {}, WeightOf);
}

// `OpenDisplay` runs while `_game` is being initialised and uses `_window` and `showing`, so both
// have to be declared before `_game`.
Stage::Stage(Output output)
    : _game(1, std::make_unique<support::MemoryFileSystem>(),
            output == Output::Window ? OpenDisplay() : nullptr) {
    _game.LoadLevel(1);
    RunFrames(60);
}

void Stage::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        if (_window) {
            _window->PumpEvents();
        }
        _game.RunFrames();
    }
}

void Stage::SetInMotion(int level) {
    _game.LoadLevel(level);
    const GameController& puzzle = support::PuzzleDriver::Puzzle();
    const std::vector<int>& screwHoles = puzzle.LevelData().screwPosIndex;
    // Takes the first, third, fifth screw and so on, in the order of the level's list: of 5
    // screws, 3 go.
    for (std::size_t i = 0; i < screwHoles.size(); i += 2) {
        puzzle.ScrewInHole(screwHoles[i])->Owner().SetActive(false);
    }
    RunFrames(3);
}

std::unique_ptr<engine::Display> Stage::OpenDisplay() {
    _window.emplace("Unfasten benchmark", engine::Window::Sync::None);
    return std::make_unique<WatchedDisplay>(_window->CreateDisplay(), showing);
}

} // namespace bench
