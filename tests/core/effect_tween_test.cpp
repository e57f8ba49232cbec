/*
 * Runs the animations of EffectTween in a small test world and checks when each calls back and
 * where it leaves its object. Callbacks append a text to a list of notes, and the tests read
 * timing and order from that list as they let time run. Further tests cover the handle that
 * stopping acts on, coins that are used again after a flight, and a local spin.
 */
#include "core/toolkit/effect_tween.h"

#include <array>

#include <gmock/gmock.h>

#include "core/toolkit/extension.h"
#include "support/test_engine.h"

namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::World;
using testing::ElementsAre;

struct EffectTweenTest : testing::Test, support::TestEngine {
    EffectTweenTest() { effects.coinEffect = Spawn<engine::ParticleSystem>(std::vector{engine::Burst{}}); }

    engine::Action Note(std::string text) {
        return [this, text = std::move(text)] { notes.push_back(text); };
    }

    // Searches by name among the active objects, so a coin that has landed and been switched off
    // no longer appears.
    static std::vector<GameObject*> FlyingCoins() {
        std::vector<GameObject*> coins = World::Instance().ActiveObjects();
        std::erase_if(coins, [](const GameObject* object) { return object->Name() != "Coin"; });
        return coins;
    }

    EffectTween& effects = Spawn<EffectTween>();
    GameObject& object = World::Instance().Create("Animated");
    // The name is what FlyingCoins looks for; the empty builder adds nothing to the object.
    const engine::Template coin{"Coin", [](GameObject&) {}};
    std::vector<std::string> notes;
};

TEST_F(EffectTweenTest, EachEffectCallsBackOnTimeAndLeavesItsObjectWhereItShould) {
    const glm::vec2 home{1, 1};
    const glm::vec2 goal{4, 5};
    const std::array path{glm::vec2(0, 3), goal};
    const engine::Action done = Note("done");
    // `length` is the time until the callback, `position` and `scale` the state after it. The
    // closing and target effects end at scale 1 although the object starts at 2, while the others
    // leave the 2 alone.
    const struct {
        const char* name;
        engine::Action start;
        engine::Seconds length;
        glm::vec2 position;
        float scale;
    } cases[] = {
        {"close", [&] { effects.CloseButton(object, done, 0.25s); }, 0.75s, home, 1},
        {"target", [&] { effects.EffectTarget(object, done); }, 0.55s, home, 1},
        {"move", [&] { effects.MoveToPos(object, goal, 1s, done); }, 1s, goal, 2},
        {"move y",
         [&] { effects.MoveToPosY(object, 7, 1s, done, engine::Ease::OutQuart, 1s); },
         2s,
         {1, 7},
         2},
        {"ball", [&] { effects.SpawnBall(object, goal, done); }, 0.5s, goal, 2},
        {"path", [&] { effects.ChangeBallFollowPath(object, path, done); }, 0.2s, goal, 2},
        {"bomb", [&] { effects.ExcuteTrippleBomb(object, goal, done); }, 0.5s, goal, 2},
        {"push", [&] { effects.PushEffect(object, goal, done); }, 0.45s, home, 2},
        {"push on the spot", [&] { effects.PushEffect(object, home, done); }, 0.45s, home, 2},
    };
    for (const auto& effect : cases) {
        SCOPED_TRACE(effect.name);
        object.SetPosition(home);
        object.SetLocalScale({2, 2});
        notes.clear();
        effect.start();
        // Brackets the callback within 0.05 s on either side: an effect of 0.75 s must be silent
        // at 0.7 s and have reported once by 0.8 s.
        RunFor(effect.length - 0.05s);
        EXPECT_TRUE(notes.empty());
        // Matters for the push on the spot, whose direction has zero length; dividing by that
        // length would give a position that isn't a number.
        EXPECT_TRUE(std::isfinite(object.Position().x));
        RunFor(0.1s);
        EXPECT_THAT(notes, ElementsAre("done"));
        EXPECT_EQ(object.Position(), effect.position);
        EXPECT_EQ(object.LocalScale().x, effect.scale);
    }
}

TEST_F(EffectTweenTest, OnlyTheLatestMoveIsStoppedAndItStaysStopped) {
    effects.MoveToPos(World::Instance().Create("Earlier"), {1, 1}, 1s, Note("earlier"));
    effects.MoveToPosY(object, 4, 1s, Note("latest"), engine::Ease::Linear);
    RunFor(0.5s);
    // Halfway through a linear second the object is at 2 of 4, and it stays there, as PlaySequence
    // doesn't revive a stopped move. The earlier move has lost the handle and runs to its end.
    effects.StopSequence();
    effects.PlaySequence();
    RunFor(1s);
    EXPECT_NEAR(object.Position().y, 2, 0.01F);
    EXPECT_THAT(notes, ElementsAre("earlier"));
}

TEST_F(EffectTweenTest, ALaterEffectTakesTheHandleWhileTheEarlierOnePlaysOn) {
    effects.SpawnBall(object, {4, 5}, Note("ball"));
    effects.FadePage(World::Instance().Create("Page").AddComponent<engine::CanvasGroup>(), Note("page"));
    // The handle now belongs to the page fade, so this ends the fade without its callback and
    // leaves the ball flying.
    effects.s.Kill();
    RunFor(1s);
    EXPECT_THAT(notes, ElementsAre("ball"));
    EXPECT_EQ(object.Position(), glm::vec2(4, 5));
}

TEST_F(EffectTweenTest, WaitsEndWithThePushOrWithTheLatestTimer) {
    effects.PushEffect(object, {1, 0}, Note("pushed"));
    effects.Helper(Note("helper"));
    // The next timer replaces this one, so its note must not appear. That next timer ends at 0.2
    // s, ahead of the push at 0.45 s.
    effects.WaitTime(0.1s, Note("replaced"));
    effects.WaitTime(0.2s, Note("timer"));
    RunFor(1s);
    EXPECT_THAT(notes, ElementsAre("timer", "pushed", "helper"));
}

TEST_F(EffectTweenTest, CoinsFlyToTheirTargetAndAreUsedAgain) {
    object.SetPosition({5, 5});
    effects.SpawnCoinReward(false, coin, {0, 0}, object, 3, Note("burst"));
    // Kept to compare the pointers later: the second reward must use the same three objects.
    const std::vector<GameObject*> coins = FlyingCoins();
    ASSERT_EQ(coins.size(), 3U);
    // By 1.08 s one coin has landed and left the active list, while the target is still enlarged
    // from the hit.
    RunFor(1.08s);
    EXPECT_EQ(FlyingCoins().size(), 2U);
    EXPECT_EQ(coins[0]->Position(), glm::vec2(4.3F, 5));
    EXPECT_TRUE(effects.coinEffect->IsPlaying());
    EXPECT_GT(object.LocalScale().x, 1);
    // Lets the other two coins land, as the count below has to start from none.
    RunFor(1s);

    // Staggered coins set off one after another: one is out after 0.1 s and three after 0.3 s. The
    // callback has to fall between 1.4 s and 1.55 s.
    effects.SpawnCoinReward(true, coin, {0, 0}, object, 3, Note("staggered"));
    RunFor(0.1s);
    EXPECT_EQ(FlyingCoins().size(), 1U);
    RunFor(0.2s);
    EXPECT_EQ(FlyingCoins(), coins);
    RunFor(1.1s);
    EXPECT_TRUE(notes.empty());
    RunFor(0.15s);
    EXPECT_THAT(notes, ElementsAre("staggered"));
}

TEST_F(EffectTweenTest, CoinsOutliveTheirTargetAndTheComponentSafely) {
    effects.SpawnCoinReward(false, coin, {0, 0}, object, 2, {});
    // The coins are in flight when both their target and the component that launched them go. They
    // must still finish and be put away without an error.
    World::Instance().Destroy(object);
    World::Instance().Destroy(effects.Owner());
    RunFor(2s);
    EXPECT_TRUE(FlyingCoins().empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(EffectTweenTest, ASpinAddsAQuarterTurnAtATime) {
    World::Instance().Create("Parent").SetRotation(45);
    object.SetParent(World::Instance().Find("Parent"));
    object.SetLocalRotation(-10);
    const engine::Tween spin = Extension::DOLocalSpin(object, Extension::Axis::Z, 2s, false, 1);
    RunFor(1.5s);
    // The angle is local, so the parent's 45 degrees don't count. The remainder folds whole turns
    // away, which makes 80, 440 and -280 equal.
    EXPECT_NEAR(std::remainder(object.LocalRotation(), 360.0F), 80, 0.1F);
    RunFor(0.6s);
    EXPECT_FALSE(spin.IsAlive());
    // An axis value of 3 must give a tween that isn't alive instead of a spin.
    EXPECT_FALSE(Extension::DOLocalSpin(object, static_cast<Extension::Axis>(3), 1s, true, -1).IsAlive());
}

} // namespace
