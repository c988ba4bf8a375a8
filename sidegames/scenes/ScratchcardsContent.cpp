#include "sidegames/scenes/ScratchcardsContent.h"

#include "backend/SystemConsts.h"
#include "foundation/scenes/GenericUIContent.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "menus/scenes/Placeholders.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "sidegames/ScratchcardViewerController.h"

using namespace eng;
using namespace GenericUIContent;

namespace {
void BuildScratchcardsScreen() {
    auto* root = Stretched("Scratchcards");
    root->AddComponent<Canvas>();
    AddImage(Stretched("Background", root->transform()), "UI/background_scratchcards", Color(0.2f, 0.1f, 0.3f, 1),
             false);
    auto* screen = root->AddComponent<ScratchcardViewerController>();
    Placeholders::AddUnfinishedLabel(root->transform(), SystemConsts::scene_scratchcards);
    screen->kindText = MakeText("Kind", root->transform(), "", {0, 500}, {900, 90}, 52);
    screen->ownedText = MakeText("Owned", root->transform(), "", {0, 400}, {900, 70}, 40);
    screen->panelHolder = Centred("PanelHolder", root->transform(), {0, -250}, {1000, 640})->transform();
    auto* holder = Stretched("Furniture", root->transform());
    auto* setup = holder->AddComponent<UI_GenericSetup>();
    setup->parentTransform = holder->transform();
    setup->usePopupContainer = true;
    setup->backgroundMode = UI_GenericSetup::BackgroundMode::None;
    setup->topBarText = "Scratch Cards";
    setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
    setup->topBarButtons.layout = UI_PrefabButtonListLayout::LeftToRight;
    setup->topBarButtons.buttons.push_back({StandardButtonType::Back, false});
    screen->genericUI = setup;
}
}  // namespace

void ScratchcardsContent::RegisterScene() {
    eng::SceneRegistry::Register(SystemConsts::scene_scratchcards, BuildScratchcardsScreen);
}
