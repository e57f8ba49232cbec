/*
 * Checks the order in which the world calls components and runs the parts of a frame, and how
 * objects are built, destroyed, re-parented and carried between scenes. Witness writes its
 * callbacks as "object.callback" into the trace it shares with the fixture, and the tests compare
 * that list with the expected order. Awake and enable arrive as soon as the component is added to
 * an active object, unless a builder is running, whereas start waits for the next frame.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/scene/main_thread.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Trace = std::vector<std::string>;

struct Witness : Component {
    explicit Witness(Trace& trace) : trace(trace) {}

    void Note(const std::string& callback) const { trace.push_back(Owner().Name() + "." + callback); }

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    /// Ends by destroying its own object, which must not cut short what is left of the frame.
    Routine Pace() const {
        Note("routine");
        co_await NextFrame();
        Note("next frame");
        co_await WaitForEndOfFrame();
        Note("end of frame");
        World::Instance().Destroy(Owner());
    }

    Trace& trace;
};

/// A base of its own, so that the trace outlives the engine, whose teardown still writes to it.
struct Traced {
    Trace trace;
};

struct WorldTest : testing::Test, Traced, support::TestEngine {
    GameObject& AddWitness(const std::string& name, GameObject* parent = nullptr) {
        return world.Create(name, parent).AddComponent<Witness>(trace).Owner();
    }

    Trace TakeTrace() { return std::exchange(trace, {}); }

    World& world = World::Instance();
};

// StartRoutine runs Pace at once up to its first wait, hence a.routine before the frame begins.
// NextFrame then ends after update in the very next frame, WaitForEndOfFrame later in that same
// frame, and the destruction asked for there is carried out before RunFrames returns. One frame at
// normal speed holds two fixed steps.
TEST_F(WorldTest, AFrameRunsPostedWorkStartsFixedStepsUpdatesRoutinesAndThenDestruction) {
    const auto& witness = AddWitness("a").GetComponent<Witness>();
    witness.StartRoutine(witness.Pace());
    MainThread::Instance().Post([this] { trace.emplace_back("posted"); });

    RunFrames();

    EXPECT_THAT(trace,
                ElementsAre("a.awake", "a.enable", "a.routine", "posted", "a.start", "a.fixed", "a.fixed",
                            "a.update", "a.next frame", "a.end of frame", "a.disable", "a.destroy"));
}

TEST_F(WorldTest, ATemplateIsBuiltWholeBeforeItWakesAndInactivePartsWaitUntilShown) {
    Ref<GameObject> hidden;
    world.Instantiate({"root", [&](GameObject& root) {
                           AddWitness("shown", &root);
                           hidden = AddWitness("hidden", &root);
                           hidden->SetActive(false);
                           trace.emplace_back("built");
                       }});
    EXPECT_THAT(TakeTrace(), ElementsAre("built", "shown.awake", "shown.enable"));

    hidden->SetActive(true);
    // With the parent hidden before the first frame, neither child gets a start, though both were
    // enabled and so both are disabled.
    hidden->Parent()->SetActive(false);
    RunFrames();
    EXPECT_THAT(trace, ElementsAre("hidden.awake", "hidden.enable", "shown.disable", "hidden.disable"));
}

TEST_F(WorldTest, AnOlderObjectThatABuilderShowsWakesWhenTheBuilderIsDone) {
    GameObject& shelf = world.Create("shelf");
    shelf.SetActive(false);
    // A component added under an inactive parent does not wake, so the trace is still empty when
    // the builder begins.
    AddWitness("old", &shelf);

    world.Build([&] {
        shelf.SetActive(true);
        trace.emplace_back("built");
    });
    EXPECT_THAT(trace, ElementsAre("built", "old.awake", "old.enable"));
}

TEST_F(WorldTest, ADestroyedObjectLastsToTheEndOfTheFrameAndThenReadsAsNone) {
    GameObject& parent = world.Create("parent");
    const Ref<GameObject> child = AddWitness("child", &parent);
    // At scale 0 no fixed steps run, which leaves update as the one callback before the
    // destruction.
    Time::Instance().SetScale(0);
    RunFrames();
    TakeTrace();

    world.Destroy(parent);
    EXPECT_TRUE(child);
    RunFrames(2);

    EXPECT_THAT(trace, ElementsAre("child.update", "child.disable", "child.destroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), std::runtime_error);
}

TEST_F(WorldTest, AFailingCallbackOrBuilderCostsNothingElse) {
    struct Faulty : Component {
        void Start() override { throw std::runtime_error("broken"); }
    };
    // A builder that throws takes its half-made object with it, and the exception goes on to the
    // caller. A failing callback is logged instead and the frame continues.
    EXPECT_THROW(world.Instantiate({"half", [](GameObject&) { throw std::runtime_error("no art"); }}),
                 std::runtime_error);
    EXPECT_THAT(world.Roots(), IsEmpty());

    Spawn<Faulty>();
    AddWitness("a");
    RunFrames();

    EXPECT_THAT(log.Errors(), ElementsAre("broken"));
    EXPECT_THAT(trace, testing::Contains("a.start"));
}

TEST_F(WorldTest, AHeldSceneLoadWaitsAndThenSparesOnlyKeptObjects) {
    SceneManager& scenes = SceneManager::Instance();
    scenes.Register("Next", [this] { world.Create("new"); });
    const Ref<GameObject> old = world.Create("old");
    const Ref<GameObject> kept = world.Create("kept");
    World::KeepAcrossScenes(*kept);

    const auto load = scenes.LoadAsync("Next");
    // Held like this, the load is still unfinished and the old object alive after three frames;
    // once allowed, it completes within one.
    load->allowActivation = false;
    RunFrames(3);
    EXPECT_TRUE(old);
    EXPECT_FALSE(load->isDone);

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(old);
    EXPECT_THAT(world.Roots(), ElementsAre(kept.Get(), world.Find("new")));
}

TEST_F(WorldTest, OverlappingPausesAreAnnouncedOnceAndStopGameTime) {
    AddWitness("a");
    RunFrames();
    TakeTrace();
    const Time::Moment before = Time::Instance().Now();

    // The pause lasts until the last hold is reset, so dropping the first changes nothing. Update
    // still runs while paused, fixed steps do not, and the two Quit calls yield a single a.quit.
    Hold first = Application::Instance().HoldPaused();
    Hold second = Application::Instance().HoldPaused();
    RunFrames();
    first.reset();
    RunFrames();
    EXPECT_EQ(Time::Instance().Now(), before);
    second.reset();
    RunFrames();
    core.Quit();
    core.Quit();

    EXPECT_THAT(trace, ElementsAre("a.pause", "a.update", "a.update", "a.resume", "a.fixed", "a.fixed",
                                   "a.update", "a.quit"));
}

TEST_F(WorldTest, ChangingTheParentKeepsThePlaceInTheWorld) {
    GameObject& bar = world.Create("bar");
    bar.SetLocalPosition({10, 0});
    bar.SetLocalRotation(90);
    bar.SetLocalScale({-2, 2});
    // The local point (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved to
    // (10, -2), which is the position the rider must report once it has no parent.
    GameObject& rider = bar.AddChild("rider", {1, 0});

    rider.SetParent(nullptr);
    EXPECT_NEAR(rider.LocalPosition().x, 10, 1e-5);
    EXPECT_NEAR(rider.LocalPosition().y, -2, 1e-5);
    EXPECT_EQ(rider.LocalScale(), glm::vec2(-2, 2));

    rider.SetParent(&bar);
    EXPECT_NEAR(rider.LocalPosition().x, 1, 1e-5);
    EXPECT_EQ(rider.LocalRotation(), 0);
    // The rider is a child of the bar again, so this would close a loop.
    EXPECT_THROW(bar.SetParent(&rider), std::invalid_argument);
}

} // namespace
} // namespace engine
