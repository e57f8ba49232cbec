/*
 * Checks which listeners an Event calls when they are added, removed or destroyed, including
 * changes made while it is being raised. Listeners append letters to a string, so its text shows
 * both who was called and in what order.
 */
#include "engine/base/event.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Listener : Object {
    explicit Listener(std::string& trace) : trace(trace) {}

    void Hear(char letter) { trace += letter; }
    void Shout(char /*letter*/) { trace += '!'; }

    std::string& trace;
};

TEST(Event, ChangesMadeDuringARaiseNeverCallARemovedOrANewListener) {
    Event<> event;
    std::string trace;
    ListenerId first = ListenerId::None;
    ListenerId second = ListenerId::None;
    first = event.Add([&] {
        // The running listener removes itself and still uses its captures below, so the event must
        // keep it alive until it returns.
        event.Remove(first);
        event.Remove(second);
        event.Add([&] { trace += 'd'; });
        trace += 'a';
    });
    second = event.Add([&] { trace += 'b'; });
    event.Add([&] { trace += 'c'; });

    event.Raise();
    event.Raise();

    // The first raise gives "ac": b is removed before its turn and d is too new. The second gives
    // "cd".
    EXPECT_EQ(trace, "accd");
}

TEST(Event, RemovingAMethodTakesOnlyItsLastRegistrationOnThatObject) {
    std::string trace;
    std::string otherTrace;
    Listener listener(trace);
    Listener other(otherTrace);
    Event<char> event;
    event.Add({&listener, &Listener::Hear});
    event.Add({&listener, &Listener::Shout});
    event.Add({&listener, &Listener::Hear});
    event.Add({&other, &Listener::Hear});

    event.Remove({&listener, &Listener::Hear});
    event.Raise('x');

    // Removing the first Hear instead of the last would give "!x".
    EXPECT_EQ(trace, "x!");
    EXPECT_EQ(otherTrace, "x");
}

TEST(Event, AListenerWhoseOwnerIsGoneIsNotCalled) {
    std::string trace;
    auto listener = std::make_unique<Listener>(trace);
    Event<char> event;
    event.Add({listener.get(), &Listener::Hear});
    // This form ties a plain callable to an owner, and it must fall silent with that owner just as
    // a bound method does.
    event.Add({*listener, [&](char) { trace += '?'; }});

    listener.reset();
    event.Raise('x');

    EXPECT_EQ(trace, "");
}

} // namespace
} // namespace engine
