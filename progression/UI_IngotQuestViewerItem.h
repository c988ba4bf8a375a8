#pragma once
#include "bingo/BingoLineDef.h"
#include "foundation/anim/UI_ScrollerBase.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "progression/UI_IngotQuestPattern.h"

// One row of the ingot screen's pattern list: the pattern, how many were claimed and its value.
class UI_IngotQuestViewerItem : public UI_ScrollerBase {
public:
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> amtText;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::GameObject> backgroundFoundGO;
    eng::Ref<UI_IngotQuestPattern> ingotQuestPattern;
    eng::Ref<eng::GameObject> innerGO;
    BingoLineDef def;  // a copy, so a row never points into a database that was replaced

    void InitFromController(const BingoLineDef& pattern);
    // Reads the row's count from the collection (creating its zero entry when missing).
    void UpdateFromController();
    void Update() override;
};
