#pragma once

#include <glm/vec2.hpp>

#include "engine/render/color.h"

/// The colours and sizes that every screen shares. Sizes are canvas units; the art is in sprites/ui.
namespace app::theme {

/// @name Colours
/// @{
constexpr engine::Color kWhite{};
constexpr engine::Color kInk = engine::Color::Hex(0x6b4420);      ///< Text on a panel.
constexpr engine::Color kFaintInk = engine::Color::Hex(0xa08560); ///< Small print on a panel.
constexpr engine::Color kWell = engine::Color::Hex(0xefdbb4);     ///< A tile set into a panel.
constexpr engine::Color kGold = engine::Color::Hex(0xffe27a);
constexpr engine::Color kProgress = engine::Color::Hex(0x62c44c);
constexpr engine::Color kMist = engine::Color::Hex(0x9fc3d4);        ///< Small print on the dark background.
constexpr engine::Color kNight = engine::Color::Hex(0x0b1822);       ///< Darker than the background.
constexpr engine::Color kPill = engine::Color::Hex(0x0b1822, 0.55F); ///< Behind a number of the HUD.
constexpr engine::Color kDimmer = engine::Color::Hex(0x06111a, 0.78F);
constexpr engine::Color kTextShadow = engine::Color::Hex(0x000000, 0.25F);
/// @}

/// @name Font sizes
/// @{
constexpr float kTitleFont = 40;
constexpr float kLargeFont = 32;
constexpr float kBodyFont = 25;
constexpr float kSmallFont = 19;
/// @}

/// @name Sizes
/// @{
constexpr glm::vec2 kMainButton{300, 74};
constexpr glm::vec2 kMinorButton{230, 62};
constexpr glm::vec2 kIconButton{58, 60};
constexpr float kPanelWidth = 420;
constexpr float kBannerHeight = 56;
/// @}

/// @name Sorting orders of the canvases, back to front; the pieces of a level stay below them all.
/// @{
constexpr int kBannerOrder = 900; ///< The banner ad, which the hand may reach over and a popup dims.
constexpr int kHudOrder = 1000;
constexpr int kPopupOrder = 1100;
constexpr int kWindowOrder = 1200;  ///< The developer panel and the update prompt.
constexpr int kOutsideOrder = 1300; ///< What stands outside the game: full-screen ads, the consent form.
/// @}

} // namespace app::theme
