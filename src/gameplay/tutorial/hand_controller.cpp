#include "gameplay/tutorial/hand_controller.h"

#include <optional>

#include "engine/animation/tweens.h"

namespace {

/// How far the hand draws back along each axis, in canvas units, and how long one way takes.
constexpr float kStroke = 50;
constexpr engine::Seconds kStrokeTime{0.5F};

/// The signs of the direction's two components, which are also the scale that makes the hand point that way.
std::optional<glm::vec2> Heading(PointingDirection direction) {
    switch (direction) {
    case PointingDirection::TopLeft:
        return glm::vec2(-1, 1);
    case PointingDirection::TopRight:
        return glm::vec2(1, 1);
    case PointingDirection::BottomLeft:
        return glm::vec2(-1, -1);
    case PointingDirection::BottomRight:
        return glm::vec2(1, -1);
    }
    return std::nullopt;
}

} // namespace

void HandController::SetHandPointAt(const engine::RectTransform& referencePos,
                                    PointingDirection handDirection) {
    PointAt(referencePos.Owner().Position(), referencePos.LocalBounds().centre, handDirection);
}

void HandController::SetHandPointAt(glm::vec2 position, PointingDirection handDirection) {
    PointAt(position, {0, 0}, handDirection);
}

void HandController::OnDisable() {
    _currentTween.Kill();
}

void HandController::PointAt(glm::vec2 position, glm::vec2 offset, PointingDirection handDirection) {
    _currentTween.Kill();
    engine::GameObject& hand = Owner();
    hand.SetPosition(position);
    const glm::vec2 target = hand.LocalPosition() + offset;

    const std::optional<glm::vec2> heading = Heading(handDirection);
    hand.SetLocalScale(heading.value_or(hand.LocalScale()));
    hand.SetLocalPosition(target - heading.value_or(glm::vec2(0, 0)) * kStroke);
    _currentTween = engine::tween::LocalMove(hand, target, kStrokeTime)
                        .WithEase(engine::Ease::Linear)
                        .Repeat(engine::Tween::kForever, engine::Loop::Yoyo);
}
