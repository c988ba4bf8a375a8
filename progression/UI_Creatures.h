#pragma once
#include <vector>

#include "foundation/ui/BackgroundSceneHolder.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/ui/Selectable.h"
#include "progression/UI_CreatureItem.h"

// The creature screen ("scene_creature_quest"): a horizontal list of creature cards, one of them
// enlarged over the list to find food for it and feed it.
class UI_Creatures : public UI_Screen_Base {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<BackgroundSceneHolder> backgroundScene;
    eng::Ref<eng::Transform> itemsParentTransform;
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::GameObject> overlayGO;
    eng::Ref<eng::Text> creaturesOwnedText;
    float advanceFoodTimer = 0.05f;
    float advanceFoodSkipAmt = 1;
    bool TEST_fastMode = false;
    int TEST_startFoodAmt = 0;
    std::vector<eng::Ref<UI_CreatureItem>> allCreatureItems;
    eng::Ref<UI_CreatureItem> popupCreatureItem;

    void Start() override;
    void StartPostPlayfab();
    void AddItems();
    UI_CreatureItem* AddItem(int index, const CreaturesItemDef* creature);
    void UpdateAllItems();
    void UpdateText();
    void ShowOverlay(int index);
    void CloseOverlay();
    void CentreScroll(int index);
    void ScrollToHighestUnlocked();
    void OnChange() override;
};
