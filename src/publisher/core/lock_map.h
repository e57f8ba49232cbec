#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace publisher {

/// One lock for each key. The thread that holds a key may lock it again; different keys never block each
/// other.
template <class K, class Hash = std::hash<K>>
class LockMap {
    struct KeyRelease {
        void operator()(LockMap* map) const { map->Unlock(key); }
        K key;
    };
    struct AllRelease {
        void operator()(LockMap* map) const { map->UnlockAll(); }
    };

public:
    /// Holds, which last until they are reset or destroyed.
    using LockKey = std::unique_ptr<LockMap, KeyRelease>;
    using LockAllKey = std::unique_ptr<LockMap, AllRelease>;

    [[nodiscard]] LockKey Lock(const K& key) {
        std::unique_lock lock(_mutex);
        _released.wait(lock, [&] { return IsOpen(key); });
        return Take(key);
    }

    /// An empty hold when `Lock` would have to wait.
    [[nodiscard]] LockKey TryLock(const K& key) {
        const std::scoped_lock lock(_mutex);
        return IsOpen(key) ? Take(key) : LockKey();
    }

    /// Bars new holders and waits for the present ones, of which the caller must not be one.
    [[nodiscard]] LockAllKey LockAll() {
        std::unique_lock lock(_mutex);
        _released.wait(lock, [this] { return !_lockAll; });
        _lockAll = true;
        _released.wait(lock, [this] { return _holders.empty(); });
        return LockAllKey(this);
    }

private:
    struct Holder {
        std::thread::id threadId = std::this_thread::get_id();
        int codeDepth = 0;
    };

    /// A holder may always enter again; otherwise it and a waiting `LockAll` would block each other.
    bool IsOpen(const K& key) const {
        const auto holder = _holders.find(key);
        return holder == _holders.end() ? !_lockAll : holder->second.threadId == std::this_thread::get_id();
    }

    LockKey Take(const K& key) {
        ++_holders[key].codeDepth;
        return LockKey(this, KeyRelease{key});
    }

    void Unlock(const K& key) {
        const std::scoped_lock lock(_mutex);
        if (--_holders[key].codeDepth == 0) {
            _holders.erase(key);
            _released.notify_all();
        }
    }

    void UnlockAll() {
        const std::scoped_lock lock(_mutex);
        _lockAll = false;
        _released.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _released;
    std::unordered_map<K, Holder, Hash> _holders;
    bool _lockAll = false;
};

} // namespace publisher
