#include "level_tool/search.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <utility>

#include "level_tool/ensemble.h"
#include "support/level_player.h"

namespace level_tool {
namespace {

using support::Move;

/// The moves tried on the real game before an attack is given up.
constexpr int kBreadth = 3;
/// The moves that an attack may spend on the screws that its bar lands on.
constexpr std::size_t kSpareMoves = 4;
/// The attacks that may fail in a row before the search retreats.
constexpr int kPatience = 5;
constexpr float kLeastProgress = 0.9F;

/// Plays as a person does: picks a bar that looks easy and takes away the screws that hold it. When such
/// attacks keep failing it takes back a random number of moves: the more, the longer it has been stuck.
class Search {
public:
    Search(Ensemble& games, SearchResult& result)
        : _games(games), _result(result), _chance(std::random_device()()) {}

    void Follow(const std::vector<Move>& moves) {
        for (const Move& move : moves) {
            if (_games.Now().won || !_games.Try(move)) {
                return;
            }
        }
    }

    bool Run(int budget) {
        for (int failures = 0; !_games.Now().won && _result.tries < budget;) {
            failures = Attack(ChooseBar(failures)) ? 0 : failures + 1;
            if (failures > kPatience) {
                Retreat();
                failures = 0;
            }
        }
        return _games.Now().won;
    }

private:
    float Whim(float spread) { return std::normal_distribution<float>(0, spread)(_chance); }

    std::size_t Depth() const { return _games.Moves().size(); }

    int ChooseBar(int failures) {
        const Survey& survey = _games.Now().survey;
        std::pair<float, int> easiest{std::numeric_limits<float>::max(), 0};
        for (int bar = 0; bar < kMaxBars; ++bar) {
            if (survey.bars[bar].inPlay) {
                const float whim = Whim(0.4F + 0.4F * static_cast<float>(failures));
                easiest = std::min(easiest, {survey.Effort(bar) + whim, bar});
            }
        }
        return easiest.second;
    }

    /// Keeps the moves up to the best position reached, and answers whether that is progress.
    bool Attack(int bar) {
        ++_result.tries;
        const std::size_t start = Depth();
        const std::size_t limit = start + _games.Now().survey.bars[bar].Holding().count() + kSpareMoves;
        std::pair<float, std::size_t> best{_games.Now().cost - kLeastProgress, start};
        while (Depth() < limit && LoosenOnce(bar)) {
            if (_games.Now().won) {
                return true;
            }
            best = std::min(best, {_games.Now().cost, Depth()});
        }
        TakeBackTo(best.second);
        return Depth() > start;
    }

    bool LoosenOnce(int bar) {
        const Outlook& now = _games.Now();
        const Holes screws = now.liftable & now.survey.bars[bar].Holding();
        const Holes places = now.free & ~now.survey.bars[bar].aligned;
        std::multimap<float, Move, std::greater<>> ranked;
        for (int from = 0; from < kMaxHoles; ++from) {
            for (int to = 0; to < kMaxHoles; ++to) {
                if (const Move move{.from = from, .to = to}; screws[from] && places[to]) {
                    ranked.emplace(now.survey.Promise(move) + Whim(1), move);
                }
            }
        }
        for (int tries = 0; tries < kBreadth && !ranked.empty(); ++tries) {
            ++_result.tries;
            if (_games.Try(ranked.extract(ranked.begin()).mapped())) {
                return true;
            }
        }
        return false;
    }

    void Retreat() {
        const float cost = _games.Now().cost;
        if (cost < _nearest) {
            _nearest = cost;
            _result.solution.moves = _games.Moves();
            _setbacks = 0;
        }
        const std::size_t count = std::uniform_int_distribution<std::size_t>(1, 3 * ++_setbacks)(_chance);
        TakeBackTo(Depth() - std::min(count, Depth()));
        if (Depth() == 0) {
            _setbacks = 0;
        }
    }

    void TakeBackTo(std::size_t depth) {
        while (Depth() > depth) {
            _games.TakeBack();
        }
    }

    Ensemble& _games;
    SearchResult& _result;
    std::mt19937 _chance;
    float _nearest = std::numeric_limits<float>::max();
    std::size_t _setbacks = 0;
};

std::optional<int> FirstLosingSeed(int level, const support::Solution& solution, int seedCount) {
    for (int seed = 0; seed < seedCount; ++seed) {
        if (!Wins(level, solution, seed)) {
            return seed;
        }
    }
    return std::nullopt;
}

} // namespace

SearchResult Solve(int level, const support::Solution& start, int seedCount, int budget) {
    SearchResult result{.solution = start};
    // The search plays a few seeds only. Any other seed that defeats its answer joins them.
    std::vector<int> seeds{0, 3};
    while (result.tries++ < budget) {
        Ensemble games(level, seeds);
        Search search(games, result);
        search.Follow(result.solution.moves);
        if (!search.Run(budget)) {
            break;
        }
        result.solution.moves = games.Moves();
        const std::optional<int> losingSeed = FirstLosingSeed(level, result.solution, seedCount);
        if (!losingSeed) {
            result.found = true;
            break;
        }
        seeds.insert(seeds.begin(), *losingSeed);
    }
    return result;
}

bool Wins(int level, const support::Solution& solution, int seed) {
    return InChildProcess([&] {
        support::LevelPlayer player(level, seed);
        return player.Play(solution) == solution.moves.size() && player.HasWon();
    });
}

} // namespace level_tool
