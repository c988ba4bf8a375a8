#pragma once
#include <string>

#include "economy/InventoryItemDef.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/state/SaveState_GameEvent.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "progression/StorylineNode.h"

// The game event's screen ("scene_view_gameevent"): its story and picture by the event's state, the
// items collected, and the claim of the win or booby prize.
class UI_View_GameEvent : public UI_Screen_Base {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::RawImage> rawImage_item;
    eng::Ref<eng::RawImage> rawImage_picture;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> itemText;
    eng::Ref<eng::Text> storyText;
    eng::Ref<eng::Text> objectiveText;
    eng::Ref<Buttoner> buttonClaim;
    InventoryItemDef winItem;
    InventoryItemDef boobyItem;
    DefRef<StorylineNode> storylineOpenChest;
    SaveState_GameEvent* gameEvent = nullptr;  // the saved event, which lives as long as the save state

    void Start() override;
    void StartPostPlayfab();
    void ClaimPressed();
    eng::Routine ClaimPressedCR();
};
