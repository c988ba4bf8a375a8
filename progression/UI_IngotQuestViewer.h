#pragma once
#include <vector>

#include "bingo/BingoLineDef.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "progression/UI_IngotQuest.h"
#include "progression/UI_IngotQuestViewerItem.h"

// The ingot screen ("scene_ingot_quest"): the quest panel over the list of every pattern with how
// many of it were claimed.
class UI_IngotQuestViewer : public UI_Screen_Base {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::Transform> itemsParentTransform;
    eng::Ref<UI_IngotQuest> ingotQuestController;
    std::vector<eng::Ref<UI_IngotQuestViewerItem>> uiItems;

    void Start() override;
    void StartPostPlayfab();
    void AddItems();
    UI_IngotQuestViewerItem* AddItem(const BingoLineDef& pattern);
    // The panel's update callback: every row reads its count again.
    void OnItemsUpdated();
    void UpdateAllItems();
};
