/*
 * Runs tweens, sequences and animation clips on a game object and compares its position, scale and
 * callbacks at chosen moments. The tests advance time with RunFor and RunFrames, so an expected
 * value follows from the seconds run so far. MoveX is linear, which makes progress equal to the
 * elapsed share of the duration. Note builds callbacks that append to a list, showing whether and
 * in which order they ran.
 */
#include <array>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/sequence.h"
#include "engine/animation/tweens.h"
#include "engine/scene/time.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr float kTolerance = 0.01F;

struct TweenTest : testing::Test, support::TestEngine {
    Tween MoveX(float x, Seconds duration) {
        return tween::Move(object, {x, 0}, duration).WithEase(Ease::Linear);
    }
    float X() const { return object.Position().x; }

    Action Note(std::string text) {
        return [this, text = std::move(text)] { notes.push_back(text); };
    }

    GameObject& object = World::Instance().Create("Moved");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTheTarget) {
    const Tween tween = tween::Move(object, {0.3F, 0}, 1s).After(0.5s).Then(Note("done"));
    RunFor(0.25s);
    // Moving the object during the delay makes 4.3 the start. After 1 s the tween is half through
    // and the ease has covered 0.75 of the way: 4.3 - 0.75 * 4 = 1.3.
    object.SetPosition({4.3F, 0});
    RunFor(0.75s);
    EXPECT_NEAR(X(), 1.3F, kTolerance) << "the default ease covers three quarters in half the time";
    EXPECT_TRUE(notes.empty());

    RunFor(1s);
    EXPECT_EQ(X(), 0.3F);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, RepeatsInEachWay) {
    const struct {
        Loop loop;
        float inSecondRound;
        float atEnd;
    } cases[] = {{Loop::Restart, 1, 4}, {Loop::Yoyo, 3, 0}, {Loop::Incremental, 5, 8}};
    for (const auto& [loop, inSecondRound, atEnd] : cases) {
        object.SetPosition({0, 0});
        MoveX(4, 1s).Repeat(2, loop);
        RunFor(1.25s);
        EXPECT_NEAR(X(), inSecondRound, kTolerance);
        RunFor(1s);
        EXPECT_EQ(X(), atEnd);
    }
}

TEST_F(TweenTest, OnlyRealTimeTweensTouchAnythingWhileGameTimeIsFrozen) {
    GameObject& popup = World::Instance().Create("Popup");
    MoveX(4, 1s);
    RunFor(0.5s);
    Time::Instance().SetScale(0);
    tween::Scale(popup, 0, 0.25s).InRealTime();
    const auto revision = object.Revision();
    RunFor(1s);
    EXPECT_EQ(object.Revision(), revision);
    EXPECT_EQ(popup.LocalScale(), glm::vec2(0));
}

TEST_F(TweenTest, PausesRestartsAndStaysDeadOnceKilled) {
    const Tween tween = MoveX(4, 1s).Then(Note("done"));
    RunFor(0.5s);
    tween.Pause();
    RunFor(1s);
    tween.Resume();
    RunFor(0.25s);
    // The paused second does not count, so 0.75 s of movement gives 3.
    EXPECT_NEAR(X(), 3, kTolerance);

    tween.Restart();
    RunFor(0.25s);
    tween.Kill();
    // Restart cannot revive a killed tween: X stays at the 1 reached in the last quarter second.
    tween.Restart();
    RunFor(2s);
    EXPECT_NEAR(X(), 1, kTolerance);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrTheOwnerOfAStep) {
    GameObject& doomed = World::Instance().Create("Doomed");
    tween::Scale(doomed, 2, 1s).Then(Note("tween"));
    Sequence(object).Append(tween::Move(doomed, {1, 1}, 1s)).Then(Note("sequence"));
    // Only the callback belongs to the doomed object here; the tween itself moves another one.
    MoveX(1, 1s).Then({doomed, Note("callback")});
    World::Instance().Destroy(doomed);
    RunFor(2s);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensAndFail) {
    Tween later;
    MoveX(1, 0.1s).Then([&] {
        later.Kill();
        // Starting many tweens during an update can make a container grow while it is being
        // walked. The exception that follows must not stop the new tweens, which bring X to 2.
        for (int i = 0; i < 64; ++i) {
            MoveX(2, 0.1s);
        }
        throw std::runtime_error("broken callback");
    });
    later = tween::Scale(object, 2, 0.1s).Then(Note("killed"));
    RunFor(1s);
    EXPECT_EQ(X(), 2);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnInEveryRound) {
    // A joined tween starts together with the step before it, and the longer one sets the length:
    // 2 s, then 1 s for the second move, so a round takes 3 s.
    Sequence(object)
        .Append(MoveX(4, 1s))
        .Join(tween::Scale(object, 3, 2s).WithEase(Ease::Linear))
        .AppendCallback(Note("between"))
        .Append(MoveX(8, 1s))
        .Repeat(2)
        .Then(Note("done"));
    RunFor(1.5s);
    EXPECT_EQ(X(), 4);
    EXPECT_NEAR(object.LocalScale().x, 2.5F, kTolerance);
    EXPECT_TRUE(notes.empty());
    RunFor(1s);
    EXPECT_NEAR(X(), 6, kTolerance);
    RunFor(1s);
    // At 3.5 s the second round is half a second old and has begun at 0 again.
    EXPECT_NEAR(X(), 2, kTolerance);
    RunFor(3s);
    EXPECT_THAT(notes, ElementsAre("between", "between", "done"));
}

TEST_F(TweenTest, ASequenceKilledByItsOwnStepGoesNoFurther) {
    const Sequence sequence(object);
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note("next")).Then(Note("done"));
    RunFrames(2);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, APathPassesEveryPointAtAnEvenSpeed) {
    const std::array<glm::vec2, 3> points{{{2, 0}, {8, 3}, {12, 0}}};
    tween::Path(object, points, 2s).WithEase(Ease::Linear);
    std::array<float, 3> nearest{9, 9, 9};
    for (int frame = 0; frame < 120; ++frame) {
        const glm::vec2 before = object.Position();
        RunFrames();
        // The curve is about 13.9 units long, slightly more than the 13.7 of straight lines, so
        // each of the 120 frames covers about 0.116.
        EXPECT_NEAR(glm::distance(before, object.Position()), 0.116F, 0.03F) << frame;
        for (std::size_t i = 0; i < points.size(); ++i) {
            nearest[i] = std::min(nearest[i], glm::distance(points[i], object.Position()));
        }
    }
    // A frame can land half a step, about 0.058, away from a point it passes; only the last point
    // must be met exactly.
    EXPECT_THAT(nearest, ElementsAre(testing::Lt(0.07F), testing::Lt(0.07F), 0));
}

TEST_F(TweenTest, RotatesTheShortestWay) {
    object.SetRotation(10);
    tween::Rotate(object, {0, 0, 330}, 1s).WithEase(Ease::Linear);
    RunFor(0.5s);
    // The short way from 10 to 330 is 40 degrees down, so halfway is -10. The remainder makes 350
    // count as the same angle.
    EXPECT_NEAR(std::remainder(object.Rotation(), 360.0F), -10, kTolerance);
}

TEST_F(TweenTest, AnAnimatorPlaysLoopsAndRests) {
    auto& animator = Spawn<Animator>();
    animator.Add(AnimationClip("Hop", 1s).Position(object, {{0s, {1, 0}}, {0.5s, {5, 0}}, {1s, {3, 0}}}));
    animator.Add(AnimationClip("Rest", 1s).Position(object, {{0s, {7, 0}}}));
    EXPECT_EQ(animator.Find("Fly"), nullptr);

    animator.Play(*animator.Find("Hop"), false);
    EXPECT_EQ(X(), 1);
    RunFor(1.25s);
    EXPECT_EQ(X(), 3);

    animator.Play(*animator.Find("Hop"), true);
    RunFor(1.75s);
    // The looping clip is 0.75 s into its second round, halfway between the keys 5 and 3.
    EXPECT_NEAR(X(), 4, kTolerance);

    animator.Play(*animator.Find("Rest"), true);
    const auto revision = object.Revision();
    RunFor(1s);
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(object.Revision(), revision);
}

} // namespace
} // namespace engine
