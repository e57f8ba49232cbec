/*
 * Keeps a channel of callbacks per event id in one map that all the functions share. Register
 * creates a channel on demand, while Push, RemoveCallback and RemoveEvent go through ChannelFor,
 * which logs an error and gives null if the id has no callback.
 */
#include "core/event_bus.h"

#include <map>

#include "engine/base/enum_name.h"
#include "engine/base/event.h"
#include "engine/base/log.h"

namespace Tornivo::Utilities::Observer::EventDispatcher {
namespace {

using Channel = engine::Event<const std::any&>;

// The local static is constructed at the first call, so the map is ready however early a callback
// is registered.
std::map<EventId, Channel>& Listener() {
    static std::map<EventId, Channel> channels;
    return channels;
}

/// The id's channel, or null after an error that says what could not be done.
Channel* ChannelFor(EventId id, const char* attempt) {
    if (!HasExistEvent(id)) {
        engine::LogError("Can not {}. The event {} not exist.", attempt, engine::EnumName(id));
        return nullptr;
    }
    return &Listener()[id];
}

} // namespace

void Register(EventId id, Callback callback) {
    Listener()[id].Add(std::move(callback));
}

void Push(EventId id, const std::any& data) {
    if (const Channel* channel = ChannelFor(id, "push")) {
        channel->Raise(data);
    }
}

void RemoveCallback(EventId id, const Callback& callback) {
    if (Channel* channel = ChannelFor(id, "remove callback")) {
        channel->Remove(callback);
    }
}

void RemoveEvent(EventId id) {
    if (Channel* channel = ChannelFor(id, "remove event")) {
        channel->Clear();
    }
}

void RemoveAll() {
    Listener().clear();
}

bool HasExistEvent(EventId id) {
    const auto entry = Listener().find(id);
    // A channel stays in the map after its callbacks are removed, so finding the id is not enough.
    return entry != Listener().end() && !entry->second.IsEmpty();
}

} // namespace Tornivo::Utilities::Observer::EventDispatcher
