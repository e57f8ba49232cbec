/*
 * Checks how the pool builds pieces from keyed templates, hands them out, takes them back and
 * reuses them. The fixture sets the template list on a spawned PoolManager and runs a frame before
 * a test asks for pieces. ClearAll returns what is in use, so the next request shows which piece
 * comes back and in what state.
 */
#include "core/pool_manager.h"

#include <gmock/gmock.h>

#include "core/auto_deactivator.h"
#include "support/test_engine.h"

namespace {

using namespace std::chrono_literals;
using engine::GameObject;

struct PoolTest : testing::Test, support::TestEngine {
    PoolTest() {
        // The Screw key has two templates, and the one without a Poolable is passed over. HoleKey
        // has an empty and a throwing one, so nothing can be built for it.
        pool.objects = {
            {PoolInstanceType::Screw, {"NoPiece", [](GameObject&) {}}},
            {PoolInstanceType::Screw, {"Screw", [](GameObject& root) { root.AddComponent<Poolable>(); }}},
            {PoolInstanceType::HoleKey, {}},
            {PoolInstanceType::HoleKey, {"Broken", [](GameObject&) { throw std::runtime_error("no art"); }}},
            {PoolInstanceType::ExplosionFx,
             {"Blast", [](GameObject& root) { root.AddComponent<AutoDeactivator>().delay = 1s; }}},
        };
        RunFrames();
    }

    PoolManager& pool = Spawn<PoolManager>();
};

TEST_F(PoolTest, ReturnedPiecesAreReusedOldestFirstWhereTheyWereLeftButUnmirrored) {
    GameObject& first = pool.GetInstanceOf(PoolInstanceType::Screw)->Owner();
    const GameObject& second = pool.GetInstanceOf(PoolInstanceType::Screw)->Owner();
    EXPECT_EQ(second.Name(), "Screw(1)");
    first.SetParent(nullptr);
    first.SetPosition({3, 4});
    first.SetLocalScale({-1, 1});

    pool.ClearAll();
    Poolable* reused = pool.GetInstanceOf(PoolInstanceType::Screw);

    EXPECT_EQ(&reused->Owner(), &first);
    EXPECT_EQ(first.Parent()->Name(), "Screw");
    EXPECT_EQ(first.Position(), glm::vec2(3, 4));
    EXPECT_EQ(first.LocalScale(), glm::vec2(1, 1));
    EXPECT_THAT(pool.GetActiveListOf(PoolInstanceType::Screw), testing::ElementsAre(reused));
}

TEST_F(PoolTest, AKeyWithoutAWorkingTemplateFailsButAPieceOfAnotherClassDoesNot) {
    EXPECT_THAT(log.Errors(), testing::ElementsAre("no art"));
    bool success = true;
    EXPECT_EQ(pool.GetInstanceOf(PoolInstanceType::HoleKey, success), nullptr);
    EXPECT_FALSE(success);
    // The success flag tells about the key, not the result: Screw has a template, so it stays true
    // although the piece lacks the requested class.
    EXPECT_EQ(pool.GetInstanceOf<AutoDeactivator>(PoolInstanceType::Screw, success), nullptr);
    EXPECT_TRUE(success);
}

TEST_F(PoolTest, AnEffectThatWasReturnedEarlyGetsAFullDelayNextTime) {
    pool.SpawnVFX(PoolInstanceType::ExplosionFx);
    RunFor(0.6s);
    pool.ClearAll();
    pool.SpawnVFX(PoolInstanceType::ExplosionFx, {1, 2});

    // A countdown left over from the first use would end 0.4 s into the second. The piece is still
    // active at 0.9 s and gone at 1.1 s.
    RunFor(0.9s);
    EXPECT_EQ(pool.GetActiveListOf(PoolInstanceType::ExplosionFx).size(), 1U);
    RunFor(0.2s);
    EXPECT_TRUE(pool.GetActiveListOf(PoolInstanceType::ExplosionFx).empty());
}

} // namespace
