/*
 * Puts a one-time story popup in front of a hub action. When there is nothing to show, the action
 * runs directly.
 */
#include "foundation/ui/UI_HubScreen_Base.h"

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "progression/StorylineNode.h"

void UI_HubScreen_Base::GoToOrShowStoryline(UI_GenericSetup* genericUI, const StorylineNode* node,
                                            std::function<void()> goToAction) {
    if (!node || GameVars::HasStorylineBeenShown(node->uniqueID) || !genericUI) {
        if (goToAction) goToAction();
        return;
    }
    // The id is copied because the callback runs later and must not depend on node still existing.
    std::string id = node->uniqueID;
    genericUI->ShowStoryline(
        *node,
        [id, goToAction] {
            // Marked and saved before goToAction, so the record is stored before the action can
            // leave the screen.
            GameVars::SetStorylineBeenShown(id);
            SaveData::LocalSaveAll();
            if (goToAction) goToAction();
        },
        "");
}
