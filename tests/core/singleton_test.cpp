/*
 * Compares the singleton bases by how an instance comes to exist, what happens to a duplicate, and
 * whether it outlives its scene. Small sample types derive from each base, and ChangeScene loads
 * an empty scene to end the current one. Objects that may be destroyed are held through
 * engine::Ref, which then tests as false, so a test can ask whether they are still there.
 */
#include "core/singleton.h"

#include <gmock/gmock.h>

#include "core/scene_singleton.h"
#include "core/singleton_mono.h"
#include "core/singleton_mono_dont_destroy.h"
#include "core/toolkit/tracking_singleton.h"
#include "engine/scene/scene_manager.h"
#include "support/test_engine.h"

namespace sample {

struct FromTemplate : SingletonMonoDontDestroy<FromTemplate> {};
struct OnDemand : Singleton<OnDemand> {};
struct PerScene : SingletonMono<PerScene> {};

// Takes the base as a template parameter, so one body serves two singleton kinds and records
// whether CustomAwake ran.
template <template <class> class Base>
struct Registered : Base<Registered<Base>> {
    void CustomAwake() override { woken = true; }

    bool woken = false;
};

struct SingletonTest : testing::Test, support::TestEngine {
    static void ChangeScene() {
        engine::SceneManager::Instance().Register("Empty", [] {});
        engine::SceneManager::Instance().Load("Empty");
    }
};

TEST_F(SingletonTest, AManagerIsMadeFromItsTemplateAndOutlivesTheScene) {
    // With no template registered the lookup comes back empty. That failure is not remembered, as
    // the same call succeeds once the template exists.
    EXPECT_FALSE(FromTemplate::Instance());
    engine::Resources::Instance().RegisterTemplate(
        "Managers/FromTemplate",
        {"Any", [](engine::GameObject& root) { root.AddComponent<FromTemplate>(); }});

    const engine::Ref<FromTemplate> made = FromTemplate::Instance();
    ChangeScene();

    EXPECT_EQ(made->Owner().Name(), "(singleton) FromTemplate");
    EXPECT_EQ(FromTemplate::Instance(), made);
}

TEST_F(SingletonTest, AManagerFoundInASceneDiesWithItForGood) {
    const auto& placed = Spawn<FromTemplate>();
    EXPECT_EQ(FromTemplate::Instance(), &placed);

    ChangeScene();
    // Even a fresh component in the new scene is not adopted after the first one has died.
    Spawn<FromTemplate>();

    EXPECT_FALSE(FromTemplate::Instance());
}

TEST_F(SingletonTest, AnOnDemandManagerOutlivesTheSceneAndRefusesAfterTheQuit) {
    const engine::Ref<OnDemand> made = OnDemand::Instance();
    ChangeScene();
    EXPECT_EQ(made->Owner().Name(), "sample::OnDemand (Singleton)");

    core.Quit();

    EXPECT_FALSE(OnDemand::Instance());
    EXPECT_THAT(log.Warnings(),
                testing::ElementsAre("[Singleton] Instance 'sample::OnDemand' already destroyed. "
                                     "Returning null."));
}

TEST_F(SingletonTest, APerSceneManagerDropsDuplicatesAndIsMadeAnewInEachScene) {
    const engine::Ref<PerScene> first = PerScene::Instance();
    const engine::Ref<PerScene> duplicate = Spawn<PerScene>();
    RunFrames();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(PerScene::Instance(), first);

    ChangeScene();
    // IsNull has to be asked first, because Instance creates a new manager when there is none.
    EXPECT_TRUE(PerScene::IsNull());
    EXPECT_EQ(PerScene::Instance()->Owner().Name(), "PerScene");
}

TEST_F(SingletonTest, TheFirstRegisteredControllerStaysUntilItsSceneEnds) {
    using Controller = Registered<Tornivo::Utilities::Singleton>;
    const auto& first = Spawn<Controller>();
    const engine::Ref<Controller> duplicate = Spawn<Controller>();
    EXPECT_TRUE(first.woken);
    // The duplicate is not woken, and it still exists until the next frame removes it.
    EXPECT_FALSE(duplicate->woken);
    RunFrames();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Controller::Instance(), &first);

    ChangeScene();
    EXPECT_FALSE(Controller::Instance());
    EXPECT_TRUE(Spawn<Controller>().woken);
}

TEST_F(SingletonTest, AKeptTrackerLeavesItsParentAndItsDuplicateStillWakes) {
    using Tracker = Registered<TrackingSingleton>;
    engine::World::Instance().Instantiate(
        {"Parent", [](engine::GameObject& root) {
             // Kept starts below an object that belongs to the scene, so it lasts through the
             // change by leaving that parent.
             root.AddChild("Kept").AddComponent<Tracker>().dontDestroyOnLoad = true;
         }});
    ChangeScene();

    // Unlike the controller above, a duplicate tracker is woken, while Instance goes on returning
    // the first one.
    EXPECT_TRUE(Spawn<Tracker>().woken);
    EXPECT_EQ(Tracker::Instance()->Owner().Name(), "Kept");
}

} // namespace sample
