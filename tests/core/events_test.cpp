/*
 * Tests two ways of passing events, a bus and a dispatcher. With both, callbacks are registered
 * under an event id and receive their value in a std::any, but they treat trouble differently. The
 * bus logs an error for an event that has no registrations left and lets an exception reach the
 * pusher. The dispatcher accepts a post that nobody listens to, and it logs an exception and drops
 * the callback that threw it.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "core/event_bus.h"
#include "core/event_dispatcher.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

struct Listener : engine::Component {
    // The cast throws std::bad_any_cast unless the value is exactly an int, so the tests push
    // plain ints.
    void OnLevel(const std::any& data) { heard.push_back(std::any_cast<int>(data)); }
    void OnPost(engine::Component* /*sender*/, const std::any& data) { OnLevel(data); }

    std::vector<int> heard;
};

struct EventsTest : testing::Test, support::TestEngine {
    Listener& listener = Spawn<Listener>();
};

TEST_F(EventsTest, TheBusCountsRegistrationsAndComplainsOnceTheLastIsGone) {
    const EventBus::Callback callback{&listener, &Listener::OnLevel};
    EventBus::Register(EventId::StartLevel, callback);
    EventBus::Register(EventId::StartLevel, callback);

    // There are two registrations and each round removes one: level 1 is heard twice, level 2
    // once, and level 3 finds no event, so both its push and its removal log an error.
    for (int level = 1; level <= 3; ++level) {
        EventBus::Push(EventId::StartLevel, level);
        EventBus::RemoveCallback(EventId::StartLevel, callback);
    }
    EventBus::RemoveEvent(EventId::UpdateBooster);

    EXPECT_THAT(listener.heard, ElementsAre(1, 1, 2));
    EXPECT_THAT(log.Errors(), ElementsAre("Can not push. The event StartLevel not exist.",
                                          "Can not remove callback. The event StartLevel not exist.",
                                          "Can not remove event. The event UpdateBooster not exist."));
}

TEST_F(EventsTest, AFailureOnTheBusStopsThePushAndReachesThePusher) {
    // Registered ahead of the listener, so it throws before the listener has its turn.
    EventBus::Register(EventId::StartLevel, [](const std::any&) { throw std::runtime_error("broken"); });
    EventBus::Register(EventId::StartLevel, {&listener, &Listener::OnLevel});

    EXPECT_THROW(EventBus::Push(EventId::StartLevel, 1), std::runtime_error);
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(EventsTest, TheFrameworkDispatcherDropsFailingAndOrphanedCallbacks) {
    const engine::Ref<EventDispatcher> dispatcher = EventDispatcher::Instance();
    dispatcher->RegisterListener(
        EventID::ChangeGold, [](engine::Component*, const std::any&) { throw std::runtime_error("broken"); });
    EventDispatcherExtension::RegisterListener(listener, EventID::ChangeGold, {&listener, &Listener::OnPost});
    dispatcher->RegisterListener(EventID::ChangeGem, {&listener, &Listener::OnPost});

    EventDispatcherExtension::PostEvent(listener, EventID::ChangeGold, 1);
    // The throwing callback was dropped after the first post, so "broken" is logged once for two
    // posts, while the listener hears both.
    EventDispatcherExtension::PostEvent(listener, EventID::ChangeGold, 2);
    EventDispatcherExtension::PostEvent(listener, EventID::Revive, 3);
    EXPECT_THAT(listener.heard, ElementsAre(1, 2));
    EXPECT_THAT(log.Errors(), ElementsAre("broken"));

    dispatcher->RemoveListener(EventID::ChangeGem, {&listener, &Listener::OnPost});
    // What remains is the listener's own ChangeGold callback.
    EXPECT_EQ(dispatcher->ListenerCount(), 1);
    engine::World::Instance().DestroyImmediate(listener.Owner());
    // With its component destroyed, that last callback is an orphan, and this call clears it away.
    dispatcher->RemoveRedundancies();
    EXPECT_EQ(dispatcher->ListenerCount(), 0);
}

} // namespace
