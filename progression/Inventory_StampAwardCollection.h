#pragma once
#include <vector>

#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/state/SaveState_StampAwardCollection.h"
#include "foundation/ui/Buttoner.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "progression/StorylineNode.h"
#include "progression/UI_StampAwardCollectionItem.h"

struct InventoryItemDef;
class UI_Inventory;

// The stamp panel of the inventory: turns the stamp currency into drawn stamps, counts the stamps
// of each rarity added since the last award against the tuning targets, claims the award and
// opens the stamp book.
class Inventory_StampAwardCollection : public UI_ScrollerBase {
public:
    std::vector<eng::Ref<UI_StampAwardCollectionItem>> items;  // one per rarity
    eng::Ref<eng::Image> imagePrize;
    eng::Ref<Buttoner> buttonAddStamps;
    eng::Ref<Buttoner> buttonClaim;
    eng::Ref<Buttoner> buttonViewCollection;
    eng::Ref<eng::Text> textAddStamps;
    StorylineNode claimStorylineNode;
    eng::Ref<UI_Inventory> controller;
    SaveState_StampAwardCollection dataBeforeAddStamps;

    void InitFromController(UI_Inventory* controller);
    static SaveState_StampAwardCollection& Data();
    void UpdateNumbers();
    void UpdateButtons();
    // Every saved counter has reached its target, and the tuning prize names an item.
    static bool IsClaimAvailable();
    // The tuning prize's item; none (logged) when its id names no item.
    static const InventoryItemDef* PrizeDef();

    void AddStampsPressed();
    void ClaimPressed();
    void ViewCollectionPressed();
    // The count-up runs (from the add until the buttons show again).
    bool IsCounting() const { return counting_; }

private:
    eng::Routine CountUpCR();
    void Bind(eng::Ref<Buttoner>& button, void (Inventory_StampAwardCollection::*action)());
    bool counting_ = false;
};
