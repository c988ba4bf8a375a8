/*
 * Recounts at each Update the shop items that were unlocked since the last shop visit, and shows,
 * hides and numbers the badge to match.
 */
#include "menus/UI_ShopNotification.h"

#include <string>

#include "economy/ShopItemDB.h"
#include "economy/ShopItemSys.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"

int UI_ShopNotification::CountNewlyUnlocked() {
    const ShopItemDB* db = ShopItemDB::Get();
    if (!db) return 0;
    int count = 0;
    // The comparison is strict: with lastViewedShopNumPlays at 10, an unlocked item with
    // unlockAfter 12 counts and one with 10 does not.
    for (const ShopItemDef& def : db->allShopItems)
        if (def.startLocked && !ShopItemSys::IsShopItemLocked(def) &&
            def.unlockAfter > GameVars::saveState.lastViewedShopNumPlays)
            ++count;
    return count;
}

void UI_ShopNotification::Update() {
    const int count = CountNewlyUnlocked();
    eng::GameObject* inner = innerGO.Get();
    if (!inner) return;
    const bool show = count > 0;
    if (inner->activeSelf() != show) inner->SetActive(show);
    if (show)
        if (auto* t = numberText.Get()) t->text = std::to_string(count);
}
