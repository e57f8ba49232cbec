#pragma once

#include "engine/scene/game_object.h"

class GameController;
class UIController;

/// The screens of the game scene, one builder to each. A builder adds its objects to `canvas`, and hands
/// those that code drives to the controller it is given.
namespace app {

/// Builds them all, with their controllers, and gives `game` its references to them.
void BuildScreens(GameController& game);

void BuildHud(engine::GameObject& canvas, UIController& ui);
void BuildCountdown(engine::GameObject& canvas, GameController& game);

/// The booster buttons, the overlay of an armed booster, and the tutorial's hand that points at them.
void BuildBoosterBar(engine::GameObject& canvas, GameController& game);

void BuildSettingsPopup(engine::GameObject& canvas, UIController& ui);
void BuildNoticePopup(engine::GameObject& canvas, UIController& ui);
void BuildBoosterShop(engine::GameObject& canvas, UIController& ui);
void BuildWinPanel(engine::GameObject& canvas, UIController& ui);
void BuildLosePanel(engine::GameObject& canvas, UIController& ui);
void BuildRatePopup(engine::GameObject& canvas, UIController& ui);
void BuildDailyPanel(engine::GameObject& canvas);

} // namespace app
