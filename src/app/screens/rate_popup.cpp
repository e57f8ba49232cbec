/*
 * Builds the popup that asks for a rating and hands its dimmer, body and both buttons to
 * `UIController`.
 */
#include "app/screens/screens.h"
#include "app/screens/widgets.h"
#include "ui/ui_controller.h"

namespace app {

void BuildRatePopup(engine::GameObject& canvas, UIController& ui) {
    ui.rateUsHolder = AddDimmer(canvas, "Rate");
    engine::GameObject& body = AddPanel(*ui.rateUsHolder, "Rate us", 440).body;
    ui.rateUsPopup = body;
    for (const float place : {-2.0F, -1.0F, 0.0F, 1.0F, 2.0F}) {
        // A parabola that drops towards the sides: the middle star is at (0, 126) and upright, the
        // last at (140, 106) and turned by -18 degrees.
        const glm::vec2 onArc{place * 70, 126 - place * place * 5};
        AddImage(body, "ui/star", onArc).Owner().SetLocalRotation(place * -9);
    }
    AddLabel(body, "Enjoying the game?\nYour rating helps us a lot!", {0, 30}, 364);
    ui.rateNow = AddTextButton(body, "Rate now", ButtonKind::Green, {0, -61}).button;
    ui.rateLater = AddTextButton(body, "Later", ButtonKind::Blue, {0, -148}).button;
}

} // namespace app
