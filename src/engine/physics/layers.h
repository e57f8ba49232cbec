#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"

namespace engine {

/// The physics layers: their names, and which of them meet. At first each meets every one.
/// Set it up before the colliders run.
class Layers {
public:
    void SetName(int layer, std::string name);

    /// Throws when no layer has this name.
    int Named(std::string_view name) const;

    void SetMeeting(int first, int second, bool meet);
    void SeparateAll();

    bool Meet(int first, int second) const { return !_apart[first][second]; }
    bool MeetsAny(int layer) const { return !_apart[layer].all(); }

private:
    std::array<std::string, GameObject::kLayerCount> _names;
    std::array<std::bitset<GameObject::kLayerCount>, GameObject::kLayerCount> _apart;
};

} // namespace engine
