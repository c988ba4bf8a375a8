#pragma once
#include <vector>

#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/ui/Graphic.h"
#include "progression/UI_StampItem.h"

// The stamp book ("scene_view_stamps"): every stamp kind by rarity in rows of three, with the
// number owned, and the collection's total value.
class UI_Stamps : public UI_Screen_Base {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::Transform> itemsParentTransform;
    eng::Ref<eng::Text> totalValueText;
    std::vector<eng::Ref<UI_StampItem>> items;  // the stamps shown, in book order

    void Start() override;
    void StartPostPlayfab();
    void AddRarity(StampRarity rarity, const char* title);
    // Works out the total owned value, keeps it in the save's progress and statistics, shows it.
    void UpdateTotalValue();
};
