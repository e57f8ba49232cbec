#pragma once

/// The resource names of the windows' templates.
namespace ScreenIds {

inline constexpr const char* GameOverWindow = "Prefabs/Screens/GameOverWindow";
inline constexpr const char* CompleteLevelWindow = "Prefabs/Screens/CompleteLevelWindow";
inline constexpr const char* UIPlay = "Prefabs/Screens/PanelUIPlay";
inline constexpr const char* CheatPopup = "Screens/CheatPopup";

} // namespace ScreenIds
