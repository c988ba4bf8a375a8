#include "foundation/ui/UI_DemoNavScreen.h"

#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/ui/Canvas.h"

void UI_DemoNavScreen::Start() {
    // Started directly by the front end (not through navigation): it is the current screen, so a
    // pushed screen's Back comes back here.
    if (!ScreenTransfer::hasComeFromUI) GlobalUIController::screenName = isAskScreen ? kAskScene : kHomeScene;
    LoginStart([this] { StartPostPlayfab(); });
}

void UI_DemoNavScreen::StartPostPlayfab() {
    GenerateUILoader();
    auto* g = genericUI.Get();
    if (!g) return;
    g->InitFromController();
    g->SetButtonOverride(StandardButtonType::Play, [this] { PlayPressed(); });
}

void UI_DemoNavScreen::PlayPressed() {
    if (!isAskScreen) {
        GlobalUIController::StartScreen(kAskScene, true);
        return;
    }
    auto* g = genericUI.Get();
    if (!g) return;
    g->AddYesNoPopup("Leave this screen?", [](UI_DialogResult result) {
        if (result == UI_DialogResult::Yes) GlobalUIController::PopScreen();
    });
}
