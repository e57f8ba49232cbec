/*
 * Checks which copy the pool hands out and what becomes of copies that are returned, destroyed or
 * foreign to it. Copies are numbered in the order they are made, so a name tells whether a copy
 * was reused or made anew.
 */
#include "legacy/pool/smart_pool.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_manager.h"
#include "support/test_engine.h"

namespace legacy {
namespace {

using engine::GameObject;
using engine::World;

struct SmartPoolTest : testing::Test, support::TestEngine {
    GameObject& SpawnCoin() { return *SmartPool::Spawn(&coin, {1, 2}, 30); }

    const engine::Template coin{"Coin", [](GameObject&) {}};
};

TEST_F(SmartPoolTest, HandsOutTheLivingCopyReturnedLastBeforeItMakesNewOnes) {
    const GameObject& container = *SmartPool::Preload(&coin, 11);
    EXPECT_EQ(container.Name(), "Coin_pool");
    // Removes Coin_09 behind the pool's back. Spawning goes from the last copy down, so it yields
    // Coin_10, then skips the gap to Coin_08.
    World::Instance().DestroyImmediate(*container.Children()[9]);

    GameObject& copy = SpawnCoin();
    EXPECT_EQ(copy.Name(), "Coin_10");
    EXPECT_TRUE(copy.Active());
    EXPECT_EQ(copy.Position(), glm::vec2(1, 2));
    EXPECT_EQ(SpawnCoin().Name(), "Coin_08");

    SmartPool::Despawn(copy);
    EXPECT_FALSE(copy.Active());
    EXPECT_EQ(&SpawnCoin(), &copy);
    EXPECT_EQ(SmartPool::Spawn(nullptr, {0, 0}, 0), nullptr);
}

TEST_F(SmartPoolTest, ReturnsCopiesInBulkAndKeepsStrangersOut) {
    // Returning a pool that was never made must not create the SmartPool instance.
    SmartPool::ReturnPool(&coin);
    EXPECT_TRUE(SmartPool::IsNull());

    const engine::Template gem{"Gem", [](GameObject&) {}};
    const GameObject& coinCopy = SpawnCoin();
    const GameObject& gemCopy = *SmartPool::Spawn(&gem, {0, 0}, 0);
    GameObject& stranger = World::Instance().Create("Stranger");

    SmartPool::ReturnPool(&coin);
    // The second return must not list the copy twice; otherwise the last spawn below would hand it
    // out again instead of making Coin_01.
    SmartPool::ReturnPool(&coin);
    EXPECT_TRUE(gemCopy.Active());
    SmartPool::ReturnPoolAll();
    EXPECT_FALSE(gemCopy.Active());
    EXPECT_TRUE(stranger.Active());
    // A stranger is only switched off and never joins a pool.
    SmartPool::Despawn(stranger);
    EXPECT_FALSE(stranger.Active());

    EXPECT_EQ(&SpawnCoin(), &coinCopy);
    EXPECT_EQ(SpawnCoin().Name(), "Coin_01");
}

TEST_F(SmartPoolTest, StartsAfreshAfterAPoolIsDestroyedOrGoesWithItsScene) {
    const engine::Ref<GameObject> copy = SpawnCoin();
    SmartPool::DestroyPool(&coin);
    // The copy outlives DestroyPool until frames run, so it can still be despawned here.
    SmartPool::Despawn(*copy);
    RunFrames();
    EXPECT_FALSE(copy);
    EXPECT_EQ(SpawnCoin().Name(), "Coin_00");

    // The pool's owner survives the scene change but its copies don't, so numbering starts again.
    World::KeepAcrossScenes(SmartPool::Instance()->Owner());
    engine::SceneManager::Instance().Register("Next", [] {});
    engine::SceneManager::Instance().Load("Next");
    EXPECT_EQ(SpawnCoin().Name(), "Coin_00");
}

} // namespace
} // namespace legacy
