#pragma once

#include <algorithm>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace publisher {

/// First in, first out. Each operation is atomic.
template <class T>
class TQueue {
public:
    virtual ~TQueue() = default;

    virtual void Enqueue(T item) {
        const std::scoped_lock lock(_mutex);
        _items.push_back(std::move(item));
    }

    void EnqueueAll(std::vector<T> items) {
        const std::scoped_lock lock(_mutex);
        std::ranges::move(items, std::back_inserter(_items));
    }

    std::optional<T> TryDequeue() {
        const std::scoped_lock lock(_mutex);
        if (_items.empty()) {
            return std::nullopt;
        }
        std::optional<T> oldest = std::move(_items.front());
        _items.pop_front();
        return oldest;
    }

    /// Takes everything out, oldest first. An earlier answer may be handed back in to have its memory reused.
    std::vector<T> Clear(std::vector<T> taken = {}) {
        const std::scoped_lock lock(_mutex);
        taken.assign(std::make_move_iterator(_items.begin()), std::make_move_iterator(_items.end()));
        _items.clear();
        return taken;
    }

    /// Removes the first item equal to `item`.
    void Remove(const T& item) {
        const std::scoped_lock lock(_mutex);
        if (const auto found = std::ranges::find(_items, item); found != _items.end()) {
            _items.erase(found);
        }
    }

protected:
    std::mutex _mutex;
    std::deque<T> _items;
};

/// A queue whose `Enqueue` first drops the oldest item when it holds more than `maxSize`, so it fills up to
/// `maxSize` + 1. `EnqueueAll` knows no bound.
template <class T>
class TLimitQueue final : public TQueue<T> {
public:
    explicit TLimitQueue(std::size_t maxSize) : _maxSize(maxSize) {}

    void Enqueue(T item) override {
        const std::scoped_lock lock(this->_mutex);
        if (this->_items.size() > _maxSize) {
            this->_items.pop_front();
        }
        this->_items.push_back(std::move(item));
    }

private:
    std::size_t _maxSize;
};

} // namespace publisher
