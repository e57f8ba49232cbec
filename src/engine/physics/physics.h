#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/facility.h"
#include "engine/base/worker_threads.h"
#include "engine/physics/layers.h"

namespace engine {

class Body;
class Collider;

/// Simulates every running `Collider`. Main thread only; game code never runs inside the solver. The shapes
/// of new bodies are made on worker threads, for which `Collider::ShapeAt` is safe, while the frame is shown
/// or else in the step that builds them.
///
/// Whenever dynamic bodies enter a world that has none, the solver starts afresh and takes the colliders in
/// the order of their enabling. So the same set-up plays out the same way, whatever came before it.
class Physics : public Facility<Physics> {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    Physics();
    ~Physics();

    Layers layers;

    /// World units a second squared.
    glm::vec2 gravity{0, -10};

    /// A body that has fallen wholly below this stops being simulated until the game moves it.
    float lowestY = -500;

    /// For the engine: takes in the game's changes, advances by one fixed step, and reports the contacts.
    void Step();

    /// For the engine: places the moving objects `fraction` of the way through the last step.
    void Present(float fraction);

    /// For the engine: starts making the shapes that the next step will need, on worker threads, and returns
    /// at once. Until `FinishPreparing`, nothing may change a game object.
    void BeginPreparing();
    void FinishPreparing() { _workers.Finish(); }

private:
    friend class Collider;

    class Solver;

    /// Makes the shapes of the bodies in `_unprepared`.
    struct ShapeMaker {
        const std::vector<Body*>& bodies;
        void operator()(std::size_t i) const;
    };

    Body& Add(Collider& collider);
    void TakeInChanges();
    bool IsRepopulating() const;

    std::vector<std::unique_ptr<Body>> _bodies; ///< In the order of enabling.
    std::unique_ptr<Solver> _solver;
    /// Kept for their memory.
    std::vector<Body*> _arriving;
    std::vector<Body*> _unprepared;
    ShapeMaker _makeShapes{_unprepared};
    WorkerThreads _workers{4}; ///< Last, so that its threads stop before what they work on goes.
};

} // namespace engine
