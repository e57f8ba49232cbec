#include "app/puzzle/puzzle_physics.h"

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "gameplay/bar_detector.h"
#include "gameplay/level_data.h"
#include "gameplay/physics_layers.h"

namespace app {
namespace {

/// Below the view, and below the tip of the longest bar when it hangs from the lowest hole.
constexpr float kDetectorTop = -20;
constexpr glm::vec2 kDetectorSize{1000, 200};

/// Out of sight in the tallest window.
constexpr float kLowestSimulatedY = -40;

} // namespace

void SetUpPuzzlePhysics() {
    engine::Physics& physics = engine::Physics::Instance();
    physics.gravity = {0, -kGravity};
    physics.lowestY = kLowestSimulatedY;

    // The board's layer meets nothing, and screws and keys do not meet each other.
    physics.layers.SetName(kScrewLayer, std::string(PhysicsLayers::kScrewName));
    physics.layers.SeparateAll();
    for (int layer = 1; layer <= BarData::kTopLayer; ++layer) {
        const int bars = PhysicsLayers::OfBar(layer);
        for (const int other : {bars, kScrewLayer, PhysicsLayers::kDetector}) {
            physics.layers.SetMeeting(bars, other, true);
        }
    }
    physics.layers.SetMeeting(PhysicsLayers::kFalling, PhysicsLayers::kDetector, true);
}

BarDetector& BuildBarDetector() {
    engine::GameObject& object = engine::World::Instance().Create("BarDetector");
    object.SetPosition({0, kDetectorTop - kDetectorSize.y / 2});
    object.SetLayer(PhysicsLayers::kDetector);

    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(kDetectorSize);
    box.SetTrigger(true);

    auto& detector = object.AddComponent<BarDetector>();
    detector.hitBox = box;
    return detector;
}

} // namespace app
