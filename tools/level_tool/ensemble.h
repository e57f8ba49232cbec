#pragma once

#include <list>
#include <optional>
#include <vector>

#include "level_tool/process.h"
#include "level_tool/survey.h"

namespace level_tool {

/// What a position comes to over all the games of an ensemble.
struct Outlook {
    /// The game that is furthest from the win.
    Survey survey;
    /// What every game allows.
    Holes liftable = Holes().set();
    Holes free = Holes().set();
    float cost = 0;
    bool won = true;
};

/// One level played in step under several seeds, so that a line of play that needs luck shows itself.
/// Each move is made in a fork of each game, which makes taking it back free.
class Ensemble {
public:
    Ensemble(int level, const std::vector<int>& seeds);

    const Outlook& Now() const { return _outlooks.back(); }
    const std::vector<support::Move>& Moves() const { return _moves; }

    /// Makes the move and waits for the bars to settle, or for `move.wait` if that is given. Answers false,
    /// and changes nothing, if some game refuses the move or is left without a free hole.
    bool Try(support::Move move);
    void TakeBack();

private:
    Outlook WaitInEveryGame(float seconds);

    std::list<ChildProcess> _games;
    std::vector<support::Move> _moves;
    std::vector<Outlook> _outlooks;
};

} // namespace level_tool
