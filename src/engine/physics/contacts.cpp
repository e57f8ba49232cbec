/*
 * Counts the touching pieces of each pair of bodies and turns the counts into enter and exit
 * callbacks. The solver's calls only adjust a count and queue the pair when it leaves or reaches
 * zero; `Report` then judges each queued pair by its count at that moment.
 */
#include "engine/physics/contacts.h"

#include <algorithm>
#include <functional>

#include <boost/container_hash/hash.hpp>

#include "engine/physics/body.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

constexpr std::size_t kUsualPairCount = 1024;

using Callback = void (Component::*)(GameObject&);

void Tell(const Body& receiver, Callback callback, const Body& other) {
    if (receiver.Source() != nullptr && other.Owner() != nullptr) {
        receiver.Owner()->Notify(callback, *other.Owner());
    }
}

void TellBoth(const Body& first, const Body& second, Callback callback) {
    Tell(first, callback, second);
    Tell(second, callback, first);
}

} // namespace

Contacts::Contacts() {
    _touches.reserve(kUsualPairCount);
    _changed.reserve(kUsualPairCount);
}

void Contacts::PiecesMet(Body& first, Body& second) {
    // A new entry starts at 0, so of three pieces that meet, only the first queues the pair.
    if (++_touches[KeyOf(&first, &second)].pieces == 1) {
        _changed.emplace_back(&first, &second);
    }
}

void Contacts::PiecesParted(Body& first, Body& second) {
    if (--_touches[KeyOf(&first, &second)].pieces == 0) {
        _changed.emplace_back(&first, &second);
    }
}

void Contacts::Report() {
    for (const auto& [first, second] : _changed) {
        const auto found = _touches.find(KeyOf(first, second));
        // A pair may be queued twice, and its first turn may have erased the entry.
        if (found == _touches.end()) {
            continue;
        }
        Touch& touch = found->second;
        const bool isSolid = !first->IsTrigger() && !second->IsTrigger();
        // A pair that met and parted since the last report has 0 pieces but is unreported, so it
        // still gets its enter call, followed by the exit call if it is solid.
        if (!touch.isReported && first->Source() != nullptr && second->Source() != nullptr) {
            touch.isReported = true;
            TellBoth(*first, *second, isSolid ? &Component::OnCollisionEnter : &Component::OnTriggerEnter);
        }
        if (touch.pieces == 0) {
            if (touch.isReported && isSolid) {
                TellBoth(*first, *second, &Component::OnCollisionExit);
            }
            _touches.erase(found);
        }
    }
    _changed.clear();
}

std::size_t Contacts::PairHash::operator()(const Pair& pair) const {
    return boost::hash_value(pair);
}

Contacts::Pair Contacts::KeyOf(Body* first, Body* second) {
    // Sorted by address, so that both orders of the same two bodies find one entry.
    return std::minmax(first, second, std::less<>());
}

} // namespace engine
