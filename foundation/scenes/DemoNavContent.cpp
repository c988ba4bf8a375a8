/*
 * Registers two demo scenes that share one builder. It creates a canvas root, fills a
 * UI_GenericSetup with the contents of both bars, and links that setup to the demo screen
 * component on the same root. The ask flag chooses the top bar's button and is passed on to the
 * screen, so both always agree.
 */
#include "foundation/scenes/DemoNavContent.h"

#include <string>

#include "foundation/ui/UI_DemoNavScreen.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"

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
    // The question screen gets Back and the home screen gets Home; the Play button below is common
    // to both.
    setup->topBarButtons.buttons.push_back({ask ? StandardButtonType::Back : StandardButtonType::Home, false});
    setup->bottomBarMode = UI_GenericSetup::BottomBarMode::Visible;
    setup->bottomBarButtons.layout = UI_PrefabButtonListLayout::Spread;
    setup->bottomBarButtons.buttons.push_back({StandardButtonType::Play, false});
    auto* screen = root->AddComponent<UI_DemoNavScreen>();
    screen->genericUI = setup;
    screen->isAskScreen = ask;
}
}  // namespace

void DemoNavContent::RegisterScenes() {
    eng::SceneRegistry::Register(UI_DemoNavScreen::kHomeScene, [] { BuildDemoScreen("Demo home", false); });
    eng::SceneRegistry::Register(UI_DemoNavScreen::kAskScene, [] { BuildDemoScreen("Demo question", true); });
}
