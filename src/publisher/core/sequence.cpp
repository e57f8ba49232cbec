/*
 * Runs routines as a stack, one step for each `MoveNext`. `Step` advances the top one; a routine
 * or an engine wait that it yields is pushed and runs to its end before the one beneath goes on.
 * What a step throws goes to `OnException`, which by default sets `_exception`, and the sequence
 * then counts as done until `TryContinue` clears it.
 */
#include "publisher/core/sequence.h"

#include "publisher/core/tavisk_main.h"

namespace publisher {
namespace {

// The flag is shared because the engine may finish the wait after the sequence that polls it is
// gone.
engine::Routine SetAfter(engine::Wait instruction, std::shared_ptr<bool> flag) {
    co_await instruction;
    *flag = true;
}

} // namespace

bool Sequence::MoveNext() {
    if (Done()) {
        return false;
    }
    if (const std::exception_ptr error = Attempt([this] { Step(); })) {
        OnException(error);
    }
    // True even when this step failed or emptied the stack; it is the next call that answers
    // false.
    return true;
}

void Sequence::Step() {
    if (!std::exchange(_started, true)) {
        _enumerators.push_back(std::make_shared<Steps>(Enumerator()));
    }
    const std::shared_ptr<IEnumerator> top = _enumerators.back();
    // A null routine counts as finished. One that threw is still on the stack, and if the sequence
    // may go on, it answers false here in the next step and is popped.
    if (!top || !top->MoveNext()) {
        _enumerators.pop_back();
        // A nested sequence catches its own failures and merely answers false, so its failure has
        // to be passed on here. `top` is a copy, which keeps it alive after the pop.
        if (const auto* nested = dynamic_cast<Sequence*>(top.get()); nested != nullptr && nested->Failed()) {
            OnException(nested->Exception());
        }
        return;
    }

    const std::any& yielded = top->Current();
    if (_enumerators.size() == 1) {
        _current = yielded;
    }
    // A nested sequence runs whatever its own routines hand on.
    if (dynamic_cast<Sequence*>(top.get()) != nullptr) {
        return;
    }
    if (const auto* routine = std::any_cast<std::shared_ptr<IEnumerator>>(&yielded)) {
        _enumerators.push_back(*routine);
    } else if (const auto* wait = std::any_cast<engine::Wait>(&yielded)) {
        _enumerators.push_back(std::make_shared<YieldInstructionSequence>(*wait));
    }
}

void Sequence::Cancel() {
    if (!Done()) {
        OnException(std::make_exception_ptr(SequenceCancelException()));
    }
}

bool Sequence::TryContinue() {
    // The stack is left as it was, so the next step goes on from where the sequence stopped.
    return std::exchange(_exception, nullptr) != nullptr;
}

void Sequence::Reset() {
    // `_exception` stays, so a stopped sequence needs `TryContinue` as well before it runs again.
    _enumerators.clear();
    _started = false;
}

Steps Sequence::Wait() const {
    // The routine holds a plain `this`, so the sequence must outlive it.
    while (!Done()) {
        co_yield {};
    }
}

engine::Routine Sequence::RunEachFrame(std::shared_ptr<Sequence> sequence) {
    while (sequence->MoveNext()) {
        co_await engine::NextFrame();
    }
}

void Sequence::OnException(const std::exception_ptr& /*error*/) {
    _exception = std::make_exception_ptr(SequenceCancelException());
}

Steps SequenceWrap::Enumerator() {
    while (_enumerator.MoveNext()) {
        co_yield _enumerator.Current();
    }
}

void SequenceWrap::OnException(const std::exception_ptr& error) {
    if (_ifDropOut) {
        _ifDropOut(error);
    } else {
        Sequence::OnException(error);
    }
}

Steps YieldInstructionSequence::Enumerator() {
    const auto flag = std::make_shared<bool>(false);
    TaviskMain::Instance().StartRoutine(SetAfter(_instruction, flag));
    while (!*flag) {
        co_yield {};
    }
}

} // namespace publisher
