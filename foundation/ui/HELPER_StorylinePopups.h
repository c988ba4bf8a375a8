#pragma once
#include <memory>

#include "economy/InventoryItemDef.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/render/RenderTexture.h"
#include "progression/StorylineNode.h"

// A test screen for story popups: it shows its node as it is, or as an award of its item with a
// picture of the item's model. Not a screen of the game's road.
class HELPER_StorylinePopups : public UI_Screen_Base {
public:
    static constexpr const char* kAwardPopupTemplate = "UI_StorylineAward_Popup";
    static constexpr int kSnapshotSize = 128;

    eng::Ref<UI_GenericSetup> genericUI;
    StorylineNode testNode;
    InventoryItemDef wonItem;

    void Awake() override { GenerateUILoader(); }
    void OnDestroy() override;

    // Ends when the popup has been closed.
    eng::Routine ShowPopupCR();
    // Only for a consumable: "Awarded: " + its title, with a picture of its model.
    eng::Routine WonItemPopupCR();
    bool IsAwardNode() const { return testNode.popupPrefab == kAwardPopupTemplate; }

    // Renders the template at (1000 x index + 1000, 10000, 0) into a small temporary texture;
    // none when the template has no preview camera.
    std::shared_ptr<eng::RenderTexture> Take3DItemSnapshot(const std::string& threeDeePrefab, int index);

private:
    std::shared_ptr<eng::RenderTexture> snapshot_;
};
