#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "legacy/stats/stat_interfaces.h"

namespace legacy {

/// The modifiers or linkers of a stat, in the order added. It listens to each for as long as it holds it.
template <class T>
class WatchedList {
public:
    /// `onChange` is a method of the list's owner.
    explicit WatchedList(StatEvent::Listener onChange) : _onChange(std::move(onChange)) {}
    WatchedList(const WatchedList&) = delete;
    WatchedList& operator=(const WatchedList&) = delete;
    ~WatchedList() { Clear(); }

    const std::vector<std::shared_ptr<T>>& Items() const { return _items; }

    void Add(std::shared_ptr<T> item) {
        if (!item) {
            throw std::invalid_argument("A stat cannot take a missing modifier or linker");
        }
        item->OnValueChange().Add(_onChange);
        _items.push_back(std::move(item));
    }

    /// Removes the first occurrence.
    void Remove(T& item) {
        item.OnValueChange().Remove(_onChange);
        const auto found =
            std::ranges::find_if(_items, [&](const auto& held) { return held.get() == &item; });
        if (found != _items.end()) {
            _items.erase(found);
        }
    }

    void Clear() {
        for (const auto& item : std::exchange(_items, {})) {
            item->OnValueChange().Remove(_onChange);
        }
    }

private:
    StatEvent::Listener _onChange;
    std::vector<std::shared_ptr<T>> _items;
};

} // namespace legacy
