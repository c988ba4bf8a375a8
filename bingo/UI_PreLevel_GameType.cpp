/*
 * Puts the current mode's title on the screen and opens its story popup from the info button.
 * Start and InfoPressedCR each call GetModeNode, which goes from the mode to a node name and from
 * the name to the node, and gives null when the database or the name is absent.
 */
#include "bingo/UI_PreLevel_GameType.h"

#include "bingo/BingoGameplaySettings.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/core/GlobalDatabase.h"
#include "progression/StorylineNode.h"

const StorylineNode* UI_PreLevel_GameType::GetModeNode() {
    const GlobalDatabase* db = GlobalDatabase::Get();
    const std::string* name = db ? db->gameplayModeInfo.Find(BingoGameplaySettings::mode) : nullptr;
    return name ? DefLibrary<StorylineNode>::Find(*name) : nullptr;
}

void UI_PreLevel_GameType::Start() {
    if (const StorylineNode* node = GetModeNode())
        if (auto* t = titleText.Get()) t->text = node->titleText;
    eng::Ref<UI_PreLevel_GameType> self(this);
    if (auto* b = buttonInfo.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->InfoPressed();
        };
}

void UI_PreLevel_GameType::InfoPressed() { StartCoroutine(InfoPressedCR()); }

eng::Routine UI_PreLevel_GameType::InfoPressedCR() {
    const StorylineNode* node = GetModeNode();
    UI_GenericSetup* setup = genericUI.Get();
    if (!node || !setup) co_return;
    // The copy lives in the coroutine's frame, so it stays valid while the popup is open and the
    // coroutine waits.
    StorylineNode shown = *node;
    co_await setup->ShowStoryline(shown, "");
}
