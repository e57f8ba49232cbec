/*
 * Finds objects in the running world by a path of names, and operates them with taps and text that
 * enter through the engine's input. Each function resolves its path anew, so no object is held
 * from one frame to the next. Absence is an answer for `FindShown` and `IsClickable`, but an error
 * for whatever goes through `Shown`.
 */
#include "support/ui_driver.h"

#include <stdexcept>
#include <vector>

#include "engine/platform/input.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"

namespace support {
namespace {

// Compares the last name with the object and looks for the rest among all its ancestors. Levels in
// between may be left out: "Win/Claim" also fits a Claim in a Panel in Win.
bool HasPath(const engine::GameObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return object.Name() == path;
    }
    if (object.Name() != path.substr(slash + 1)) {
        return false;
    }
    for (const engine::GameObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
        if (HasPath(*above, path.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

engine::GameObject& Shown(std::string_view path) {
    engine::GameObject* object = FindShown(path);
    if (object == nullptr) {
        throw std::runtime_error(fmt::format("'{}' is not shown", path));
    }
    return *object;
}

glm::vec2 MiddleOf(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>().WorldCentre();
}

} // namespace

engine::GameObject* FindShown(std::string_view path) {
    for (engine::GameObject* object : engine::World::Instance().ActiveObjects()) {
        if (HasPath(*object, path)) {
            return object;
        }
    }
    return nullptr;
}

std::string ShownText(std::string_view path) {
    std::vector<engine::GameObject*> subtree;
    Shown(path).CollectSubtree(subtree);
    for (const engine::GameObject* object : subtree) {
        if (const auto* text = object->FindComponent<engine::Text>(); text != nullptr && text->IsRunning()) {
            return text->text;
        }
    }
    throw std::runtime_error(fmt::format("'{}' shows no text", path));
}

bool IsClickable(std::string_view path) {
    const engine::GameObject* object = FindShown(path);
    if (object == nullptr) {
        return false;
    }
    const engine::Control* control = engine::PointerRouter::Instance().ControlAt(MiddleOf(*object));
    // The control has to sit on this very object. One that covers it, or belongs to its parent or
    // child, makes the answer false.
    return control != nullptr && &control->Owner() == object;
}

void Click(TestEngine& engine, std::string_view path) {
    engine.Tap(MiddleOf(Shown(path)));
}

void ClickWhenReady(TestEngine& engine, std::string_view path) {
    glm::vec2 lastPlace{0, 0};
    const auto isReady = [&] {
        if (!IsClickable(path)) {
            return false;
        }
        const engine::GameObject& object = Shown(path);
        // The point {1, 1} moves when the object is scaled as well as when it is shifted, which
        // its origin would not. Ready means the same place in two checks running; the first
        // compares with {0, 0}, so it normally takes one more frame.
        const glm::vec2 place = object.TransformPoint({1, 1});
        return std::exchange(lastPlace, place) == place;
    };
    if (!engine.RunUntil(isReady)) {
        throw std::runtime_error(fmt::format("'{}' never came within reach", path));
    }
    Click(engine, path);
}

void Type(TestEngine& engine, std::string_view text) {
    engine::Input::Instance().ReportText(text);
    engine.RunFrames();
}

} // namespace support
