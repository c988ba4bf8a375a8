/*
 * Builds the stamp book once login is done. StartPostPlayfab adds the rarities one after another
 * under a common parent, and AddRarity appends a title and then rows of items filled from the
 * stamp definitions and the saved counts. The total value is worked out last and written to the
 * save state as well as the label.
 */
#include "progression/UI_Stamps.h"

#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "progression/StampsDB.h"

void UI_Stamps::Start() {
    eng::Ref<UI_Stamps> self(this);
    // The callback may run after the screen has gone, so it holds a Ref and does nothing in that
    // case.
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_Stamps::StartPostPlayfab() {
    GenerateUILoader();
    if (auto* g = genericUI.Get()) g->InitFromController();
    // The order of these calls is the order of the sections in the book and of the entries in
    // items.
    AddRarity(StampRarity::Common, "Common");
    AddRarity(StampRarity::Unusual, "Unusual");
    AddRarity(StampRarity::Rare, "Rare");
    UpdateTotalValue();
}

void UI_Stamps::AddRarity(StampRarity rarity, const char* title) {
    const PrefabDB* prefabs = PrefabDB::Get();
    const StampsDB* db = StampsDB::Get();
    eng::Transform* parent = itemsParentTransform.Get();
    if (!prefabs || !db || !parent) return;
    if (eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(prefabs->stampUItitleSpacer))) {
        KXUtils::SetTransformParentAndReset(go->transform(), parent);
        if (auto* spacer = go->GetComponent<UI_StampItemTitleSpacer>())
            if (auto* t = spacer->titleText.Get()) t->text = title;
    }
    const std::vector<StampDef>& kinds = *db->GetAll(rarity);
    const SerializableIntArray* owned = GameVars::saveState.stamps.GetListByRarity(rarity);
    // Whole rows of three only: kinds past the last full row are not shown.
    const size_t rows = kinds.size() / 3;
    for (size_t row = 0; row < rows; ++row) {
        eng::GameObject* rowGO = eng::Instantiate(PrefabDB::Resolve(prefabs->stampUIItemHorizGroup));
        if (!rowGO) return;
        KXUtils::SetTransformParentAndReset(rowGO->transform(), parent);
        // Row 1 takes kinds 3, 4 and 5. With eight kinds there are two rows, so indices 6 and 7
        // get no item.
        for (size_t k = 3 * row; k < 3 * row + 3; ++k) {
            eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(prefabs->stampUIItem));
            auto* item = go ? go->GetComponent<UI_StampItem>() : nullptr;
            if (!item) continue;
            KXUtils::SetTransformParentAndReset(go->transform(), rowGO->transform());
            // Saved counts are matched to kinds by index, so the order of kinds must stay in step
            // with the save. A missing list, a list that is too short or a negative count reads as
            // 0.
            const int count = owned && k < owned->list.size() ? std::max(owned->list[k], 0) : 0;
            item->InitFromController(rarity, kinds[k], count);
            items.emplace_back(item);
        }
    }
}

void UI_Stamps::UpdateTotalValue() {
    // One capped value feeds both save fields and the label, which keeps the three in agreement.
    const int value = StampsDB::GetTotalOwnedValueCapped();
    GameVars::saveState.stats.stamp_collection_value = value;
    GameVars::saveState.progress.stampCollectionValue = value;
    if (auto* t = totalValueText.Get()) t->text = "Total Value: " + std::to_string(value);
}
