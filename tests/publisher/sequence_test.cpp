/*
 * Tests how step sequences nest, fail and combine. Coroutines append letters to a shared trace, so
 * the order of steps can be read as a string. Finish drives a sequence by hand without an engine;
 * only the test with a timed wait needs a running app to move it on frame by frame.
 */
#include <stdexcept>

#include "publisher/core/toolkit/sequences.h"
#include "publisher/sdk_test.h"

namespace publisher {
namespace {

using namespace std::chrono_literals;

/// Writes one letter in each step, and fails at a '!'.
Steps Spell(std::string* trace, std::string letters) {
    // The letters are taken by value because the coroutine outlives the call; the trace is a
    // pointer and must outlive the coroutine.
    for (const char letter : letters) {
        if (letter == '!') {
            throw std::runtime_error("broken");
        }
        *trace += letter;
        co_yield {};
    }
}

Steps Bracket(std::string* trace, std::string letters) {
    *trace += '(';
    // The parent rests until the nested steps have ended, so the closing bracket shows whether it
    // was resumed.
    co_yield Spell(trace, letters);
    *trace += ')';
}

Steps WaitAndCount() {
    co_yield engine::WaitForSeconds(2s);
    co_yield 42;
}

void Finish(IEnumerator& routine) {
    while (routine.MoveNext()) {
    }
}

class SequenceTest : public SdkTest {
protected:
    std::shared_ptr<Sequence> Word(const std::string& letters) {
        return std::make_shared<SequenceWrap>(Spell(&trace, letters));
    }

    std::string trace;
};

TEST_F(SequenceTest, ADropOutHearsOfANestedFailureAndTheParentGoesOn) {
    // With a handler the failure ends just the nested part: 'b' is lost, '?' marks the call, and
    // the parent still closes the bracket.
    SequenceWrap sequence(Bracket(&trace, "a!b"), [&](const std::exception_ptr&) { trace += '?'; });
    Finish(sequence);
    EXPECT_EQ(trace, "(a?)");
}

TEST_F(SequenceTest, AFailureStopsAPlainSequenceUntilItIsContinued) {
    SequenceWrap sequence(Bracket(&trace, "a!b"));
    Finish(sequence);
    EXPECT_EQ(trace, "(a");
    EXPECT_THROW(std::rethrow_exception(sequence.Exception()), SequenceCancelException);

    // Continuing gives up the failed nested steps, not the parent: ')' follows, but 'b' does not.
    EXPECT_TRUE(sequence.TryContinue());
    Finish(sequence);
    EXPECT_EQ(trace, "(a)");
    EXPECT_FALSE(sequence.Failed());
}

TEST_F(SequenceTest, ChainsRunInTurnAndGroupsTogether) {
    // Empties the trace as it returns it, so each expectation starts from nothing.
    const auto traceOf = [&](IEnumerator&& routine) {
        Finish(routine);
        return std::exchange(trace, "");
    };
    const auto nested = [&] { return std::make_shared<SequenceWrap>(Bracket(&trace, "ab")); };

    EXPECT_EQ(traceOf(ChainSequence({nested(), std::make_shared<WaitForFrame>(2), Word("12")})), "(ab)12");
    EXPECT_EQ(traceOf(ChainSequence({Word("a!b"), Word("12")})), "a");
    // Members take one step each per round: a and 1, then b, then c. In the next case the '!'
    // comes in round two, after b, and ends the group before c.
    EXPECT_EQ(traceOf(MultiSequence({Word("abc"), Word("1")})), "a1bc");
    EXPECT_EQ(traceOf(MultiSequence({Word("abcd"), Word("1!")})), "a1b");

    const auto loser = Word("abcd");
    // The end of "1" is noticed in the second round, when the loser has already written b. It is
    // then stopped and counts as failed.
    EXPECT_EQ(traceOf(MultiSequence({loser, Word("1")}).WaitOne()), "a1b");
    EXPECT_TRUE(loser->Failed());
}

TEST_F(SequenceTest, AnEngineWaitHoldsTheSequenceAndItsValueIsConverted) {
    Load().Begin();
    const auto sequence = std::make_shared<SeqWrap<std::string>>(WaitAndCount());
    TaviskMain::Instance().StartRoutine(Sequence::RunEachFrame(sequence));

    app->RunFor(1.9s);
    EXPECT_FALSE(sequence->Done());
    // In total 2.2 s have passed, beyond the 2 s wait. The int 42 is then read as text, the type
    // of the wrapper.
    app->RunFor(0.3s);
    EXPECT_TRUE(sequence->Done());
    EXPECT_EQ(sequence->TypedCurrent(), "42");
}

} // namespace
} // namespace publisher
