#include "app/screens/screens.h"

#include "app/screens/developer_panel.h"
#include "app/screens/miniature.h"
#include "app/screens/widgets.h"
#include "gameplay/game_controller.h"
#include "ui/miniature/level_renderer_ui.h"
#include "ui/ui_controller.h"

namespace app {

void BuildScreens(GameController& game) {
    engine::GameObject& hud = CreateCanvas("HUD", theme::kHudOrder);
    auto& ui = hud.AddComponent<UIController>();
    game.uiController = ui;
    BuildHud(hud, ui);
    BuildDeveloperControls(hud);
    game.levelRendererUi = BuildMiniature(hud);
    BuildCountdown(hud, game);
    BuildBoosterBar(hud, game);

    // Back to front. The settings stop the time in which the others move, so nothing may cover them.
    engine::GameObject& popups = CreateCanvas("Popups", theme::kPopupOrder);
    BuildNoticePopup(popups, ui);
    BuildBoosterShop(popups, ui);
    BuildLosePanel(popups, ui);
    BuildWinPanel(popups, ui);
    BuildRatePopup(popups, ui);
    BuildDailyPanel(popups);
    BuildSettingsPopup(popups, ui);
}

} // namespace app
