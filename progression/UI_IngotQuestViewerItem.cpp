/*
 * Shows one pattern with its claimed count, value and picture. The first call stores the pattern;
 * later refreshes need only that copy and the saved count.
 */
#include "progression/UI_IngotQuestViewerItem.h"

#include <string>

#include "foundation/core/ExtensionMethods.h"
#include "progression/IngotQuestSys.h"

void UI_IngotQuestViewerItem::InitFromController(const BingoLineDef& pattern) {
    def = pattern;
    UpdateFromController();
}

void UI_IngotQuestViewerItem::UpdateFromController() {
    const int n = IngotQuestSys::GetSavedPatternByID(def.id).amt;
    if (auto* t = titleText.Get()) t->text = def.displayName;
    if (auto* t = amtText.Get()) t->text = "x" + std::to_string(n);
    if (auto* t = valueText.Get()) t->text = "value:" + std::to_string(def.GetPatternTileCount());
    if (auto* p = ingotQuestPattern.Get()) p->InitFromController(&def);
    // A count of 0 still shows as "x0"; only this found background goes away.
    if (auto* go = backgroundFoundGO.Get()) go->SetActive(n > 0);
}

void UI_IngotQuestViewerItem::Update() { ExtensionMethods::SetActiveCached(innerGO.Get(), IsVisible()); }
