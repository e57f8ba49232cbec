/*
 * Steps suspended routines forward, with each entry holding a routine and the frame or deadline it
 * waits from. `Start` runs a routine at once, `ResumeDue` takes up next-frame and timed waits, and
 * `EndFrame` takes up end-of-frame waits, all through `Step`, which notes when the new wait began.
 * Stopping only marks an entry as over, and `FreeEnded` erases it later, so the loops here can
 * stop entries without losing their place.
 */
#include "engine/scene/routine_scheduler.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {
namespace {

/// Six frames of 1/60 s must count as 0.1 s, however the two were rounded.
constexpr Time::Moment kRoundingSlack{1e-6};

bool IsTimed(Wait::Kind kind) {
    return kind == Wait::Kind::GameTime || kind == Wait::Kind::RealTime;
}

Time::Moment NowFor(Wait::Kind kind) {
    return kind == Wait::Kind::RealTime ? Time::Instance().RealNow() : Time::Instance().Now();
}

Seconds DeltaFor(Wait::Kind kind) {
    return kind == Wait::Kind::RealTime ? Time::Instance().UnscaledDelta() : Time::Instance().Delta();
}

} // namespace

RoutineId RoutineScheduler::Start(const Component& owner, Routine routine) {
    const auto id = static_cast<RoutineId>(++_lastId);
    _entries.push_back({id, &owner, std::move(routine)});
    // The entry is listed before its first step, so that a `StopAllOf` from inside the routine
    // finds it.
    Step(_entries.back());
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (Entry& entry : _entries) {
        entry.over = entry.over || entry.id == id;
    }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (Entry& entry : _entries) {
        entry.over = entry.over || entry.owner == &owner;
    }
}

void RoutineScheduler::ResumeDue() {
    for (Entry& entry : _entries) {
        if (IsDue(entry)) {
            Step(entry);
        }
    }
}

void RoutineScheduler::EndFrame() {
    // Counting first lets waits begun before this call pass the test below, while one begun during
    // the loop equals the count and holds until the next call.
    ++_frameEnds;
    for (Entry& entry : _entries) {
        if (!entry.over && entry.routine.PendingWait().kind == Wait::Kind::EndOfFrame &&
            entry.waitingSince < _frameEnds) {
            Step(entry);
        }
    }
    FreeEnded();
}

void RoutineScheduler::FreeEnded() {
    std::erase_if(_entries, [](const Entry& entry) { return entry.over; });
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
    const Wait& wait = entry.routine.PendingWait();
    // The frame test also holds back routines that were appended during the pass and have already
    // taken their first step.
    if (entry.over || wait.kind == Wait::Kind::EndOfFrame || entry.waitingSince == Time::Instance().Frame()) {
        return false;
    }
    return !IsTimed(wait.kind) || NowFor(wait.kind) + kRoundingSlack >= entry.due;
}

void RoutineScheduler::Step(Entry& entry) {
    // Read before resuming, which overwrites the wait.
    const Wait::Kind previous = entry.routine.PendingWait().kind;
    if (!RunGuarded([&] { entry.routine.Resume(); }) || entry.routine.IsDone()) {
        entry.over = true;
        return;
    }
    const Wait& wait = entry.routine.PendingWait();
    entry.waitingSince = wait.kind == Wait::Kind::EndOfFrame ? _frameEnds : Time::Instance().Frame();
    if (IsTimed(wait.kind)) {
        // Counting from the last deadline keeps a ticking routine on time, but it never owes more than a
        // frame.
        const Time::Moment now = NowFor(wait.kind);
        // A 0.5 s wait due at 2.0 and resumed at 2.01, after a frame of 0.016 s, is followed by
        // one due at 2.5, not 2.51.
        const Time::Moment start =
            wait.kind == previous ? std::max(entry.due, now - DeltaFor(wait.kind)) : now;
        entry.due = start + wait.duration;
    }
}

} // namespace engine
