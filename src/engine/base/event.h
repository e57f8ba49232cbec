#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/delegate.h"

namespace engine {

/// Names one listener of one event. `None` names nothing, and removing it does nothing.
enum class ListenerId : std::uint64_t { None };

/// Listeners that run in the order they were added.
///
///     button.onClick.Add({this, &Shop::OnBuy});           // removable by the same pair
///     button.onClick.Add({*this, [this] { Buy(3); }});    // silent once `*this` is destroyed
///     ListenerId id = button.onClick.Add([] { ... });     // removable by its id
///
/// Listeners may be added and removed at any time and on any thread. One added during a raise waits for the
/// next raise; one removed during a raise is not called any more. Raising allocates nothing.
template <class... Args>
class Event {
public:
    using Listener = Delegate<Args...>;

    ListenerId Add(Listener listener) {
        const std::scoped_lock lock(_mutex);
        const auto id = static_cast<ListenerId>(++_lastId);
        auto entries = _entries ? std::make_shared<Entries>(*_entries) : std::make_shared<Entries>();
        entries->push_back(std::make_shared<Entry>(id, std::move(listener)));
        _entries = std::move(entries);
        return id;
    }

    void Remove(ListenerId id) {
        RemoveWhere([id](const Entry& entry) { return entry.id == id; });
    }

    /// Removes the last listener that is the same method of the same object.
    void Remove(const Listener& listener) {
        ListenerId last = ListenerId::None;
        ForEach([&](ListenerId id, const Listener& added) { last = added.Matches(listener) ? id : last; });
        Remove(last);
    }

    /// Forgets the listeners that can never be called again.
    void RemoveDead() {
        RemoveWhere([](const Entry& entry) { return !entry.listener.IsCallable(); });
    }

    void Clear() {
        RemoveWhere([](const Entry&) { return true; });
    }

    bool IsEmpty() const { return Snapshot() == nullptr; }

    /// Calls each listener. A listener's failure ends the raise and reaches the caller.
    void Raise(Args... args) const {
        ForEach([&](ListenerId, const Listener& listener) { listener(args...); });
    }

    /// Hands the id and the listener of each that a raise would call to `visit`.
    template <class Visit>
    void ForEach(Visit visit) const {
        // The snapshot keeps the listeners alive even when one of them destroys this event.
        const auto entries = Snapshot();
        if (!entries) {
            return;
        }
        for (const auto& entry : *entries) {
            if (!entry->removed && entry->listener.IsCallable()) {
                visit(entry->id, entry->listener);
            }
        }
    }

private:
    struct Entry {
        Entry(ListenerId id, Listener listener) : id(id), listener(std::move(listener)) {}

        ListenerId id;
        Listener listener;
        std::atomic<bool> removed = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<const Entries> Snapshot() const {
        const std::scoped_lock lock(_mutex);
        return _entries;
    }

    template <class Predicate>
    void RemoveWhere(Predicate shouldGo) {
        // Released after the lock, since a listener's captures may come back to this event as they die.
        std::shared_ptr<const Entries> before;
        const std::scoped_lock lock(_mutex);
        before = _entries;
        if (!before) {
            return;
        }
        Entries kept;
        for (const auto& entry : *before) {
            if (shouldGo(*entry)) {
                entry->removed = true;
            } else {
                kept.push_back(entry);
            }
        }
        _entries = kept.empty() ? nullptr : std::make_shared<Entries>(std::move(kept));
    }

    mutable std::mutex _mutex;
    std::shared_ptr<const Entries> _entries; ///< Replaced, never changed; null when there is no listener.
    std::uint64_t _lastId = 0;
};

} // namespace engine
