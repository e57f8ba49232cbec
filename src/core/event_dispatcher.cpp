/*
 * Passes an event's sender and parameter to the listeners registered for its id, which are kept in
 * a map with one entry per id. The extension functions forward to the current instance.
 */
#include "core/event_dispatcher.h"

#include <algorithm>

#include "engine/base/log.h"

void EventDispatcher::RegisterListener(EventID id, Callback callback) {
    _listenersDict[id].Add(std::move(callback));
}

void EventDispatcher::PostEvent(EventID id, engine::Component* sender, const std::any& parameter) {
    // Indexing creates an empty entry for an id without listeners, so posting to it does nothing.
    auto& listeners = _listenersDict[id];
    listeners.ForEach([&](engine::ListenerId listener, const Callback& callback) {
        if (!engine::RunGuarded([&] { callback(sender, parameter); })) {
            // A false result means that the callback failed, so it is removed by its listener id
            // and is not called at the next post.
            listeners.Remove(listener);
        }
    });
}

void EventDispatcher::RemoveListener(EventID id, const Callback& callback) {
    auto& listeners = _listenersDict[id];
    engine::ListenerId first = engine::ListenerId::None;
    listeners.ForEach([&](engine::ListenerId listener, const Callback& registered) {
        // The loop visits the later listeners too, so the test for `None` keeps the first match:
        // if the second and the fourth match, the second is removed.
        if (first == engine::ListenerId::None && registered.Matches(callback)) {
            first = listener;
        }
    });
    listeners.Remove(first);
}

void EventDispatcher::RemoveRedundancies() {
    for (auto& [id, listeners] : _listenersDict) {
        listeners.RemoveDead();
    }
}

void EventDispatcher::ClearAllListener() {
    // The events themselves stay, since a callback may call this in the middle of a post.
    for (auto& [id, listeners] : _listenersDict) {
        listeners.Clear();
    }
}

int EventDispatcher::ListenerCount() const {
    // Ids stay in the map once used, so empty entries are left out: three ids of which one was
    // cleared count as 2.
    return static_cast<int>(
        std::ranges::count_if(_listenersDict, [](const auto& entry) { return !entry.second.IsEmpty(); }));
}

namespace EventDispatcherExtension {

void RegisterListener(engine::Component& /*sender*/, EventID id, EventDispatcher::Callback callback) {
    EventDispatcher::Instance()->RegisterListener(id, std::move(callback));
}

void PostEvent(engine::Component& sender, EventID id, const std::any& parameter) {
    EventDispatcher::Instance()->PostEvent(id, &sender, parameter);
}

} // namespace EventDispatcherExtension
