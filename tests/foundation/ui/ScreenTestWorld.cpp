/*
 * Builds throwaway screen and overlay scenes in code and steps the navigator through them frame by
 * frame. Registering a scene only stores a builder; loading the scene runs it and puts a canvas, a
 * UI_GenericSetup and a controller on one root object. The builder fills in the setup's fields,
 * and the controller's Start later has the setup build from them. A test therefore registers its
 * scenes first, opens one directly, and then navigates, waiting each time for the navigator to
 * become idle.
 */
#include "tests/foundation/ui/ScreenTestWorld.h"

#include "app/GameContent.h"
#include "bingo/BingoGameplaySettings.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/ButtonsDB.h"
#include "foundation/ui/CurrencyHooks.h"
#include "foundation/ui/UI_InternetTestPanel.h"
#include "foundation/ui/UI_StandardButton.h"
#include "foundation/ui/UI_StandardButtonInfoOverlay.h"
#include "platform/ui/Canvas.h"
#include "progression/IngotQuestDB.h"
#include "progression/StandardQuestDB.h"
#include "tests/support/GameRunState.h"

void ScreenTestWorld::SetUp() {
    TestWorld::SetUp();
    BingoGameplaySettings::mode = GameplayMode::None;  // the generic screens are tried outside any game mode
    tollymere::RegisterSharedTemplates();
}

void ScreenTestWorld::TearDown() { TestWorld::TearDown(); }

namespace {
UI_PrefabButtonList ListOf(const std::vector<StandardButtonType>& types, UI_PrefabButtonListLayout layout) {
    UI_PrefabButtonList list;
    list.layout = layout;
    for (auto t : types) list.buttons.push_back({t, false});
    return list;
}
}  // namespace

void ScreenTestWorld::RegisterStandInScreen(const std::string& name, StandInFurniture f) {
    // The name and the furniture are captured by copy because the builder runs after this call has
    // returned.
    eng::SceneRegistry::Register(name, [name, f] {
        auto* root = eng::GameObject::Create("Screen");
        root->AddComponent<eng::Canvas>();
        auto* setup = root->AddComponent<UI_GenericSetup>();
        setup->parentTransform = root->transform();
        setup->usePopupContainer = f.usePopupContainer;
        setup->useInternetDebugger = f.useInternetDebugger;
        setup->topBarText = name;
        // An empty list leaves the bar in the setup's own default mode. With the default furniture
        // the top bar gets Back and Home and the bottom bar is left alone.
        if (!f.top.empty()) {
            setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
            setup->topBarButtons = ListOf(f.top, f.topLayout);
        }
        if (!f.bottom.empty()) {
            setup->bottomBarMode = UI_GenericSetup::BottomBarMode::Visible;
            setup->bottomBarButtons = ListOf(f.bottom, UI_PrefabButtonListLayout::Spread);
        }
        // The controller needs the setup to build anything: with a null genericUI it would skip
        // InitFromController and still count a build.
        root->AddComponent<TestScreen>()->genericUI = setup;
    });
}

void ScreenTestWorld::RegisterStandInOverlay(const std::string& name) {
    eng::SceneRegistry::Register(name, [name] {
        auto* root = eng::GameObject::Create("Overlay");
        auto* canvas = root->AddComponent<eng::Canvas>();
        canvas->sortingOrder = 10;
        auto* setup = root->AddComponent<UI_GenericSetup>();
        setup->parentTransform = root->transform();
        setup->backgroundMode = UI_GenericSetup::BackgroundMode::None;
        setup->useInternetDebugger = false;
        setup->usePopupContainer = true;
        setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
        setup->topBarText = name;
        setup->topBarButtons = ListOf({StandardButtonType::CloseOverlay}, UI_PrefabButtonListLayout::LeftToRight);
        root->AddComponent<TestOverlay>()->genericUI = setup;
    });
}

void ScreenTestWorld::OpenFirstScreen(const std::string& name) {
    // A failed assertion leaves only this helper, so the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(OpenScreen(name));
    RunFrames(2);
}

void ScreenTestWorld::RunUntilIdle(int maxFrames) {
    // Both conditions are needed: the navigator must accept presses and no scene may still be
    // loading. Reaching maxFrames raises no failure here, so a test notices it through its own
    // expectations.
    RunUntil([] { return GlobalUIController::canPressButton && !eng::SceneManager::IsLoading(); }, maxFrames);
    RunFrames(1);
}

void ScreenTestWorld::Navigate(const std::string& name, bool push) {
    GlobalUIController::StartScreen(name, push);
    // One frame passes before the wait, so the idle condition is not judged straight after the
    // request.
    RunFrames(1);
    RunUntilIdle();
}

UI_GenericSetup* ScreenTestWorld::MakeSetup(const std::vector<StandardButtonType>& top,
                                            UI_PrefabButtonListLayout layout, bool container) {
    auto* setup = AddPlainScreenSetup(container);
    if (!top.empty()) {
        setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
        setup->topBarButtons = ListOf(top, layout);
    }
    // No controller exists to make this call, so it is made by hand, and only after the top bar
    // fields are set.
    setup->InitFromController();
    return setup;
}

TestScreen* ScreenTestWorld::Screen() { return eng::FindObjectOfType<TestScreen>(true); }
TestOverlay* ScreenTestWorld::Overlay() { return eng::FindObjectOfType<TestOverlay>(); }
