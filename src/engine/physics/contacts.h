#pragma once

#include <memory_resource>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Body;

/// Turns the solver's contacts, which are between single pieces, into one beginning and one end for each pair
/// of colliders. Internal to `Physics`.
class Contacts {
public:
    Contacts();

    /// @name From inside the solver.
    /// @{
    void PiecesMet(Body& first, Body& second);
    void PiecesParted(Body& first, Body& second);
    /// @}

    /// Makes the callbacks for what has changed. The bodies named since the last report must still exist.
    void Report();

private:
    using Pair = std::pair<Body*, Body*>;

    struct PairHash {
        std::size_t operator()(const Pair& pair) const;
    };

    struct Touch {
        int pieces = 0;
        bool isReported = false;
    };

    static Pair KeyOf(Body* first, Body* second);

    std::pmr::unsynchronized_pool_resource _memory; ///< Recycles the entries of `_touches`.
    std::pmr::unordered_map<Pair, Touch, PairHash> _touches{&_memory};
    std::vector<Pair> _changed; ///< In the solver's order, which unlike that of addresses is repeatable.
};

} // namespace engine
