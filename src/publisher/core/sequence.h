#pragma once

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "publisher/core/steps.h"
#include "publisher/core/t_sdk_exception.h"

namespace publisher {

class SequenceException : public TSdkException {
public:
    using TSdkException::TSdkException;
};

class SequenceCancelException : public SequenceException {
public:
    using SequenceException::SequenceException;
    SequenceCancelException() : SequenceException("Sequence stopped on request") {}
};

/// Runs a routine and those it hands on, one step for each `MoveNext`. A sequence is equal only to itself.
/// Main thread only.
class Sequence : public IEnumerator {
public:
    Sequence() = default;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    /// A failure of the step goes to `OnException`, never to the caller.
    bool MoveNext() override;
    /// What the root routine last yielded.
    const std::any& Current() const override { return _current; }

    std::exception_ptr Exception() const { return _exception; }
    bool Failed() const { return _exception != nullptr; }
    bool Done() const { return Failed() || (_started && _enumerators.empty()); }

    void Cancel();
    /// Lets a stopped sequence go on, and answers whether it had been stopped.
    bool TryContinue();
    /// Makes the next step begin with the root routine again.
    void Reset();
    /// Lasts until this sequence, which somebody else advances, is done.
    Steps Wait() const;

    /// An engine routine that takes one step in each frame.
    static engine::Routine RunEachFrame(std::shared_ptr<Sequence> sequence);

protected:
    /// The root routine.
    virtual Steps Enumerator() = 0;
    /// Stops the sequence with a `SequenceCancelException`. After an override that does not, the sequence
    /// goes on with the routine that handed on the failed one.
    virtual void OnException(const std::exception_ptr& error);

private:
    void Step();

    std::vector<std::shared_ptr<IEnumerator>> _enumerators;
    bool _started = false;
    std::any _current;
    std::exception_ptr _exception;
};

/// A sequence over a given routine. With `ifDropOut` it reports every failure there and goes on.
class SequenceWrap : public Sequence {
public:
    using DropOut = std::function<void(const std::exception_ptr&)>;

    explicit SequenceWrap(Steps enumerator, DropOut ifDropOut = {})
        : _enumerator(std::move(enumerator)), _ifDropOut(std::move(ifDropOut)) {}

private:
    Steps Enumerator() override;
    void OnException(const std::exception_ptr& error) override;

    Steps _enumerator;
    DropOut _ifDropOut;
};

/// Lasts as long as an engine wait, which it starts on the SDK's host.
class YieldInstructionSequence final : public Sequence {
public:
    explicit YieldInstructionSequence(engine::Wait instruction) : _instruction(instruction) {}

private:
    Steps Enumerator() override;

    engine::Wait _instruction;
};

} // namespace publisher
