#pragma once

#include <string>

#include "app/screens/widgets.h"
#include "gameplay/boosters/boosters.h"

/// The widgets that show coins and boosters.
namespace app {

/// The player's coins in the top right corner. A panel that earns or spends them repeats it over its dimmer.
void AddCoinCounter(engine::GameObject& parent);

/// A button with a coin and an amount; the green kind leads to an ad.
TextButton AddCoinButton(engine::GameObject& parent, std::string name, ButtonKind kind, glm::vec2 position);

/// A sprite in front of rays of light.
engine::GameObject& AddPrize(engine::GameObject& parent, const std::string& sprite, glm::vec2 position,
                             float scale = 1);

std::string BoosterSprite(BoosterType type);

} // namespace app
