#pragma once

#include "figure.h"

// Each starts a game, and so needs a process of its own. Unless it says otherwise, a measure plays the
// heaviest level and counts the processor time of all threads, a software rasteriser's too: other work on the
// machine disturbs that least. The game and its floor take turns, so that both meet the same machine.

namespace bench {

/// A frame without drawing, bars swinging, over bare Box2D stepping the same bodies.
Figure Simulate();

/// The mean drawn frame, simulation included, while the level's solution is played, over a bare loop that
/// copies one full-window texture.
Figure Draw();

/// The slowest level, in real time from its file to the end of its first drawn frame, in 60 Hz frames. The
/// levels come in the order of play, each new to its process, and each counts with its best of several
/// processes. What only the first level of a run costs is part of `Launch`.
Figure Load();

/// Real time from the start of the process to a playable level, over that to a bare window's first frame
/// plus the loading counter's frames.
Figure Launch();

/// Frames with the board at rest, over the same frames each redrawn.
Figure Idle();

/// The most uses of `new` in a drawn frame, bars swinging, in which no timer is due, no sound starts and no
/// lock opens.
Figure Allocations();

/// The most resident megabytes while every level is played in turn, above those of a bare window.
Figure Memory();

/// Resident megabytes gained between level load 100 and level load 2,000.
Figure Growth();

/// The cost per bar of a frame and its draw list with 200 swinging bars, over that with 20.
Figure Scaling();

} // namespace bench
