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

namespace {
void BuildDemoScreen(const std::string& title, bool ask) {
    auto* root = eng::GameObject::Create("Screen");
    root->AddComponent<eng::Canvas>();
    auto* setup = root->AddComponent<UI_GenericSetup>();
    setup->parentTransform = root->transform();
    setup->usePopupContainer = true;
    setup->topBarText = title;
    setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
    setup->topBarButtons.layout = UI_PrefabButtonListLayout::LeftToRight;
    setup->topBarButtons.buttons.push_back({ask ? StandardButtonType::Back : StandardButtonType::Home, false});
    setup->bottomBarMode = UI_GenericSetup::BottomBarMode::Visible;
    setup->bottomBarButtons.layout = UI_PrefabButtonListLayout::Spread;
    setup->bottomBarButtons.buttons.push_back({StandardButtonType::Play, false});
    auto* screen = root->AddComponent<UI_DemoNavScreen>();
    screen->genericUI = setup;
    screen->isAskScreen = ask;
}
}  // namespace

void RegisterDemoNavScenes() {
    eng::SceneRegistry::Register(UI_DemoNavScreen::kHomeScene, [] { BuildDemoScreen("Demo home", false); });
    eng::SceneRegistry::Register(UI_DemoNavScreen::kAskScene, [] { BuildDemoScreen("Demo question", true); });
}
