#include "ui/developer/cheat_button.h"

#include "engine/scene/time.h"
#include "ui/windows/screen_ids.h"
#include "ui/windows/window_frame.h"

namespace {

constexpr int kTapsToOpen = 5;
constexpr engine::Seconds kTimeToTap{2};

} // namespace

void CheatButton::Start() {
    cheatBtn->onClick.Add({this, &CheatButton::StartCheat});
}

void CheatButton::StartCheat() {
    ++count;
    if (!isClicking) {
        isClicking = true;
        time = kTimeToTap;
    }
}

void CheatButton::Update() {
    if (!isClicking) {
        return;
    }
    time -= engine::Time::Instance().Delta();
    if (count >= kTapsToOpen) {
        count = 0;
        WindowFrame::Instance()->OpenWindow(ScreenIds::CheatPopup);
    }
    if (time.count() <= 0) {
        isClicking = false;
        count = 0;
    }
}
