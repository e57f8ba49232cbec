#include "services/local/house_card.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace services {
namespace {

/// The game has at least these frames to answer the opening before it is paused.
constexpr int kFramesBeforePause = 3;

/// Real time after which the pause comes even if game time has stood still since the opening.
constexpr engine::Seconds kLongestAnswer{1};

} // namespace

engine::GameObject* house_templates::Instantiate(std::string_view name) {
    const engine::Template* source = engine::Resources::Instance().FindTemplate(std::string(name));
    if (source == nullptr) {
        return nullptr;
    }
    engine::GameObject& object = engine::World::Instance().Instantiate(*source);
    engine::World::KeepAcrossScenes(object);
    return &object;
}

HouseCard* HouseCard::Open(std::string_view templateName) {
    if (engine::World::Instance().FindComponent<HouseCard>() != nullptr) {
        return nullptr;
    }
    const engine::GameObject* object = house_templates::Instantiate(templateName);
    return object != nullptr ? &object->GetComponent<HouseCard>() : nullptr;
}

void HouseCard::Close(bool accepted) {
    if (!std::exchange(_closing, true)) {
        _accepted = accepted;
    }
}

void HouseCard::Awake() {
    _input = engine::Input::Instance().Capture();
    StartRoutine(Run());
}

engine::Routine HouseCard::Run() {
    // A listener's failure must not leave the card standing with the game locked behind it.
    co_await engine::NextFrame();
    // The game defers its answer by the last frame's worth of game time, which the frame that built this card
    // makes long; a pause any sooner would hold the answer back until the card closes.
    const engine::Time& time = engine::Time::Instance();
    const engine::Time::Moment answered = time.Now() + time.Delta();
    const engine::Time::Moment opened = time.RealNow();
    engine::RunGuarded([this] { onOpened.Raise(); });

    for (int frame = 0;
         frame < kFramesBeforePause || (time.Now() < answered && time.RealNow() - opened < kLongestAnswer);
         ++frame) {
        co_await engine::NextFrame();
    }
    _pause = engine::Application::Instance().HoldPaused();
    // However early the player closes the card, the game hears of one pause and one resume.
    co_await engine::NextFrame();

    co_await Watch();
    while (!_closing) {
        co_await engine::NextFrame();
    }
    _pause.reset();
    co_await engine::NextFrame();

    _input.reset();
    engine::World::Instance().DestroyImmediate(Owner());
    onClosed.Raise(_accepted);
}

engine::Routine HouseCard::Watch() {
    engine::Seconds watched{0};
    while (watched < watchTime && !_closing) {
        co_await engine::NextFrame();
        watched += std::min(engine::Time::Instance().UnscaledDelta(), engine::Time::kLongestFrame);
        onProgress.Raise(std::min(watched / watchTime, 1.0F));
        if (watched >= watchTime) {
            engine::RunGuarded([this] { onWatched.Raise(); });
        }
    }
}

} // namespace services
