/*
 * Steers one child process per seed by messages. Try puts a move to the games in turn, then lets
 * all of them wait equally long and merges their surveys into an outlook. _moves and _outlooks
 * grow and shrink together, the outlooks being one ahead because the first describes the start.
 */
#include "level_tool/ensemble.h"

#include <algorithm>

#include "support/level_player.h"

namespace level_tool {
namespace {

struct Request {
    enum class Kind { Move, Wait, TakeBack };

    Kind kind = Kind::Wait;
    support::Move move;
};

struct Reply {
    bool accepted = true;
    bool won = false;
    /// Seconds since the move.
    float waited = 0;
    Survey survey;

    bool IsDeadEnd() const { return !accepted || (!won && survey.free.none()); }
};

[[noreturn]] void Serve(Channel channel, int level, int seed) {
    // Static, so that no exception destroys it: a fork lacks the game's threads, and would wait for them for
    // ever.
    static support::LevelPlayer player(level, seed);
    const auto allBars = support::LevelPlayer::Puzzle().BarList();
    while (true) {
        const auto request = channel.Receive<Request>();
        Reply reply;
        if (request.kind == Request::Kind::TakeBack) {
            // Ends the copy that made the move, so no reply is sent and TakeBackIn waits for none.
            EndCopy();
        } else if (request.kind == Request::Kind::Wait) {
            player.FinishWait(request.move.wait);
        } else if (ContinueInCopy()) {
            // Runs in the copy; the original takes the branch below and serves again once the copy
            // has ended. A game already won accepts the move, so it doesn't hold back the seeds
            // still playing.
            reply.accepted = player.HasWon() || player.MakeMove(request.move.from, request.move.to);
            reply.waited = request.move.wait > 0 ? request.move.wait : player.WaitForCalm();
        } else {
            continue;
        }
        reply.won = player.HasWon();
        reply.survey = Survey::OfGame(allBars);
        channel.Send(reply);
    }
}

Reply Ask(const ChildProcess& game, const Request& request) {
    game.Connection().Send(request);
    return game.Connection().Receive<Reply>();
}

void TakeBackIn(const ChildProcess& game) {
    game.Connection().Send(Request{.kind = Request::Kind::TakeBack});
}

} // namespace

Ensemble::Ensemble(int level, const std::vector<int>& seeds) {
    for (const int seed : seeds) {
        _games.emplace_back([=](Channel channel) { Serve(channel, level, seed); });
    }
    _outlooks.push_back(WaitInEveryGame(0));
}

bool Ensemble::Try(support::Move move) {
    // Copied before move.wait grows, so that each game is asked with the caller's own wait.
    const Request request{.kind = Request::Kind::Move, .move = move};
    for (auto game = _games.begin(); game != _games.end(); ++game) {
        const Reply reply = Ask(*game, request);
        // With a given wait the game hasn't waited yet, so only a refusal counts here; free holes
        // are checked further down.
        if (request.move.wait > 0 ? !reply.accepted : reply.IsDeadEnd()) {
            // Includes the game that failed, which has forked too; the later ones haven't been
            // asked.
            std::for_each(_games.begin(), std::next(game), TakeBackIn);
            return false;
        }
        move.wait = std::max(move.wait, reply.waited);
    }
    _moves.push_back(move);
    _outlooks.push_back(WaitInEveryGame(move.wait));
    // Each game may have a free hole and yet none be free in all: hole 3 in one and hole 5 in
    // another leave nothing.
    if (!Now().won && Now().free.none()) {
        TakeBack();
        return false;
    }
    return true;
}

// Needs an accepted move to undo, as the first outlook must remain for Now.
void Ensemble::TakeBack() {
    std::ranges::for_each(_games, TakeBackIn);
    _moves.pop_back();
    _outlooks.pop_back();
}

Outlook Ensemble::WaitInEveryGame(float seconds) {
    Outlook outlook;
    for (const ChildProcess& game : _games) {
        const Reply reply = Ask(game, {.kind = Request::Kind::Wait, .move = {.wait = seconds}});
        if (reply.won) {
            continue;
        }
        // While outlook.won is still set no unfinished game has been seen, so the first one is
        // taken whatever its cost.
        if (outlook.won || reply.survey.Cost() > outlook.cost) {
            outlook.survey = reply.survey;
            outlook.cost = reply.survey.Cost();
        }
        outlook.liftable &= reply.survey.liftable;
        outlook.free &= reply.survey.free;
        outlook.won = false;
    }
    return outlook;
}

} // namespace level_tool
