/*
 * Simulates planks with holes on fixed pins and slabs, and checks motion, contacts, shape queries,
 * refused input and repeatability. Planks have a Rigidbody and move, while pins and slabs have
 * only a collider and stay where they are put. Most tests run whole frames and then read the
 * object's position; the last one drives the physics steps directly and calls Present before
 * reading.
 */
#include "engine/physics/physics.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kHoleRadius = 0.45F;

/// A plank of 6 by 1.3 with holes on its axis, each reached from the left edge through a slit.
Polygon PlankPath(const std::vector<float>& holes) {
    Polygon path{{-3, 0.65F}};
    for (const float x : holes) {
        // The slit runs along the axis to just left of the hole and comes back along almost the
        // same line. Slits to farther holes therefore pass through the nearer ones.
        path.insert(path.end(), {{-3, 0}, {x - kHoleRadius - 0.001F, -0.001F}});
        // Twelve corners, 30 degrees apart, start below the leftmost point and end on it. Halfway
        // along a side the edge is only 0.45 * cos(15°) = 0.435 from the centre.
        for (int step = 1; step <= 12; ++step) {
            const float angle = static_cast<float>(step) * std::numbers::pi_v<float> / 6;
            path.emplace_back(x - kHoleRadius * std::cos(angle), -kHoleRadius * std::sin(angle));
        }
        path.emplace_back(-3, 0);
    }
    path.insert(path.end(), {{-3, -0.65F}, {3, -0.65F}, {3, 0.65F}});
    return path;
}

// Writes down contact events in the order they arrive. Leaving a trigger is not recorded.
class ContactLog : public Component {
public:
    std::vector<std::string> lines;

    void OnCollisionEnter(GameObject& other) override { lines.push_back("enter " + other.Name()); }
    void OnCollisionExit(GameObject& other) override { lines.push_back("exit " + other.Name()); }
    void OnTriggerEnter(GameObject& other) override { lines.push_back("trigger " + other.Name()); }
};

class PhysicsTest : public testing::Test, public support::TestEngine {
protected:
    PhysicsTest() { physics.gravity = {0, -20}; }

    static GameObject& Plank(const std::vector<float>& holes) {
        GameObject& plank = World::Instance().Create("plank");
        plank.AddComponent<PolygonCollider>().SetPath(PlankPath(holes));
        plank.AddComponent<Rigidbody>().material = {.linearDamping = 1, .angularDamping = 4};
        return plank;
    }

    static GameObject& Pin(glm::vec2 position) {
        GameObject& pin = World::Instance().Create("pin");
        pin.SetPosition(position);
        // The pin is 0.04 smaller in radius than a hole, which leaves the plank a little play.
        pin.AddComponent<CircleCollider>(0.41F);
        return pin;
    }

    static BoxCollider& Slab(std::string name, float y) {
        GameObject& slab = World::Instance().Create(std::move(name));
        slab.SetPosition({0, y});
        auto& box = slab.AddComponent<BoxCollider>();
        // A slab reaches one unit above and below its y, so the floor at -16 has its top at -15.
        box.SetSize({40, 2});
        return box;
    }

    Physics& physics = Physics::Instance();
};

TEST_F(PhysicsTest, APlankSwingsOnAPinInItsHoleSleepsAndFallsWhenThePinIsMovedAway) {
    GameObject& plank = Plank({-2});
    GameObject& pin = Pin({-2, 0});

    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        // The hole may be off the pin's centre by the play of 0.04 and a little penetration.
        ASSERT_LT(glm::distance(plank.TransformPoint({-2, 0}), pin.Position()), 0.05F) << frame;
    }
    EXPECT_NEAR(plank.Rotation(), -90, 5);
    // Exactly zero means that the plank is asleep and not merely slow. Moving the pin must then
    // wake it.
    EXPECT_EQ(plank.GetComponent<Rigidbody>().Velocity(), glm::vec2(0));

    pin.SetPosition({10, 0});
    RunFor(1s);
    EXPECT_LT(plank.Position().y, -7);
}

TEST_F(PhysicsTest, APinPutInOffCentrePullsASleepingPlankIntoLine) {
    GameObject& plank = Plank({-2, 2});
    Pin({-2, 0});
    RunFor(10s);

    // The new pin sits 0.2 off the hole's centre, far more than the play, so it overlaps the plank
    // and has to push it into place.
    const glm::vec2 target = plank.TransformPoint({2, 0.2F});
    Pin(target);
    RunFor(1s);
    EXPECT_LT(glm::distance(plank.TransformPoint({2, 0}), target), 0.05F);
}

TEST_F(PhysicsTest, EachPairOfCollidersReportsOnceAndOnlyLayersThatMeet) {
    GameObject& plank = Plank({-2, 0, 2});
    plank.SetRotation(90);
    const auto& contacts = plank.AddComponent<ContactLog>();
    Slab("gate", -5).SetTrigger(true);
    // Layers 0 and 4 are set not to meet, so the plank falls through this slab without a report.
    Slab("ghost", -9).Owner().SetLayer(4);
    physics.layers.SetMeeting(0, 4, false);
    GameObject& floor = Slab("floor", -16).Owner();

    RunFor(4s);
    EXPECT_THAT(contacts.lines, ElementsAre("trigger gate", "enter floor"));

    floor.SetActive(false);
    RunFor(1s);
    EXPECT_THAT(contacts.lines, ElementsAre("trigger gate", "enter floor", "exit floor"));
    // Resting on the floor, the plank's centre was above -15. Lying below -16 proves that it fell
    // on after the floor was switched off.
    EXPECT_LT(plank.Position().y, -16);
}

TEST_F(PhysicsTest, QueriesSeeHolesButNoSlitsWhereverTheObjectLies) {
    GameObject& plank = Plank({-2, 1});
    plank.SetPosition({5, 7});
    plank.SetRotation(30);
    // The mirroring and the rotation keep lengths, so distances worked out in plank coordinates
    // hold in the world too.
    plank.SetLocalScale({-1, 1});
    const auto& collider = plank.GetComponent<PolygonCollider>();

    const struct {
        const char* what;
        glm::vec2 point;
        float distance;
    } cases[] = {
        {"solid", {2, 0.3F}, 0},
        {"on a slit", {-0.5F, -0.0005F}, 0},
        {"a hole", {1, 0}, 0.435F},
        {"a hole that a slit runs through", {-2, 0}, 0.435F},
        {"beyond a corner", {3.3F, 1.05F}, 0.5F},
    };
    for (const auto& [what, point, distance] : cases) {
        const glm::vec2 world = plank.TransformPoint(point);
        EXPECT_EQ(collider.OverlapPoint(world), distance == 0) << what;
        EXPECT_NEAR(glm::distance(collider.ClosestPoint(world), world), distance, 0.002F) << what;
    }
}

TEST_F(PhysicsTest, UnusableOutlinesAndPlacementsAreRefusedWithAnError) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    GameObject& plank = Plank({});
    auto& collider = plank.GetComponent<PolygonCollider>();
    // In turn: too few points, no area, not a number, too far out, and one point too many.
    const Polygon refused[] = {
        {{0, 0}, {1, 0}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {1, 0}, {0, kNan}},
        {{0, 0}, {1, 0}, {0, 1e20F}},
        Polygon(PolygonCollider::kMostPoints + 1),
    };
    for (const Polygon& path : refused) {
        EXPECT_THROW(collider.SetPath(path), std::invalid_argument);
    }
    // A refused path leaves the previous one in place.
    EXPECT_EQ(collider.Path(), PlankPath({}));

    // A triangle gone round twice passes SetPath and is reported only when the simulation builds
    // the shape. Like the two bad pins, it is logged rather than thrown, and once rather than in
    // each of the five frames.
    collider.SetPath({{0, 0}, {1, 0}, {0, 1}, {0, 0}, {1, 0}, {0, 1}});
    Pin({kNan, 0});
    Pin({0, 0}).SetLocalScale({1e30F, 1});
    RunFrames(5);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("encloses nothing"), HasSubstr("outside the simulated"),
                                          HasSubstr("too large")));
}

TEST_F(PhysicsTest, AShapeMadeAheadGivesWayToAChangeBeforeTheBuild) {
    // Two pins that hold the plank as it is made, but let a narrower one fall between them.
    const struct {
        const char* change;
        void (*make)(GameObject& plank);
        bool falls;
    } cases[] = {
        {"none", [](GameObject& /*plank*/) {}, false},
        {"a new outline",
         [](GameObject& plank) {
             // This outline is 2 wide and the scaled plank 1.8, while the gap between the pins is
             // 5 - 2 * 0.41 = 4.18. The unchanged plank is 6 wide and rests on both.
             plank.GetComponent<PolygonCollider>().SetPath({{-1, -1}, {1, -1}, {0, 1}});
         },
         true},
        {"a new scale",
         [](GameObject& plank) {
             plank.SetLocalScale({0.3F, 1});
         },
         true},
    };
    for (const auto& [change, make, falls] : cases) {
        std::vector<GameObject*> objects{&Pin({-2.5F, -1.5F}), &Pin({2.5F, -1.5F}), &Plank({})};
        // The shape is finished here from the old outline and scale. The change comes afterwards,
        // so using the prepared shape regardless would keep the plank on the pins.
        physics.BeginPreparing();
        physics.FinishPreparing();
        make(*objects.back());
        RunFor(1s);
        EXPECT_EQ(objects.back()->Position().y < -3, falls) << change;
        for (GameObject* object : objects) {
            object->SetActive(false);
        }
    }
}

TEST_F(PhysicsTest, AFallIsSmoothBetweenStepsAndEndsFarBelow) {
    physics.lowestY = -30;
    GameObject& plank = Plank({});
    RunFor(0.5s);

    // At a tenth of the speed, several frames pass for each physics step. The plank must still
    // sink in every frame, so its shown position has to be interpolated between steps.
    Time::Instance().SetScale(0.1F);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = plank.Position().y;
        RunFrames();
        EXPECT_LT(plank.Position().y, before);
    }

    Time::Instance().SetScale(1);
    RunFor(10s);
    // Ten seconds of falling would lead far deeper, so the body has been stopped a little below
    // lowestY. Putting it back above must set it falling again.
    EXPECT_NEAR(plank.Position().y, -33, 1);
    plank.SetPosition({0, 0});
    RunFor(0.5s);
    EXPECT_LT(plank.Position().y, -1);
}

TEST_F(PhysicsTest, TheSameSetUpPlaysOutTheSameWhateverCameBefore) {
    Slab("floor", -8);
    const auto play = [&](int planks) {
        std::vector<GameObject*> objects{&Pin({0.3F, -3})};
        for (int i = 0; i < planks; ++i) {
            objects.push_back(&Plank({-2, 2}));
            objects.back()->SetPosition({0.7F * static_cast<float>(i), 1.5F * static_cast<float>(i)});
        }
        for (int step = 0; step < 500; ++step) {
            // Stepping directly keeps frame timing out of the result.
            physics.Step();
        }
        physics.Present(1);
        std::vector<glm::vec2> positions;
        for (GameObject* object : objects) {
            positions.push_back(object->Position());
            object->SetActive(false);
        }
        return positions;
    };

    const std::vector<glm::vec2> first = play(5);
    play(8);
    // The comparison is exact. The run with eight planks in between leaves a different history
    // behind, which must not change even the last bit of a position.
    EXPECT_EQ(play(5), first);
}

} // namespace
} // namespace engine
