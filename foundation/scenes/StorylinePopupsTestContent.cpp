/*
 * Registers a scene whose builder makes one object with a canvas, a generic screen setup and the
 * story-popup helper. The setup is filled in first and then handed to the helper, along with a
 * test node and an item.
 */
#include "foundation/scenes/StorylinePopupsTestContent.h"

#include "economy/InventoryItemDB.h"
#include "foundation/ui/HELPER_StorylinePopups.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"

namespace {

void BuildScreen() {
    auto* root = eng::GameObject::Create("Screen");
    root->AddComponent<eng::Canvas>();
    auto* setup = root->AddComponent<UI_GenericSetup>();
    setup->parentTransform = root->transform();
    setup->usePopupContainer = true;
    setup->topBarText = "Story popups";
    setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
    auto* screen = root->AddComponent<HELPER_StorylinePopups>();
    screen->genericUI = setup;
    screen->testNode.popupPrefab = "storylinePopup";
    screen->testNode.titleText = "A new friend!";
    screen->testNode.text = {"Bertie the bear has joined your quest.", "Play a game to meet him."};
    // Without the database or the item, wonItem keeps its default; otherwise the definition is
    // copied into it.
    if (const InventoryItemDB* items = InventoryItemDB::Get())
        if (const InventoryItemDef* chest = items->GetItemByUniqueID("chest.bronze")) screen->wonItem = *chest;
}

}  // namespace

void StorylinePopupsTestContent::RegisterScene() { eng::SceneRegistry::Register(kSceneName, BuildScreen); }
