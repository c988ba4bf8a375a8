#include "economy/ConsumableAwardCard.h"

#include <memory>

#include "economy/CurrencyDB.h"
#include "economy/InventoryItemDef.h"
#include "platform/render/Material.h"

std::string ConsumableAwardCard::PrizeMaterialName(const LootBoxItemDef& item) {
    if (item.IsInventoryItem()) {
        const InventoryItemDef* def = item.GetInventoryItem();
        return def ? def->snapshotMaterial : "";
    }
    if (item.IsCurrency()) {
        const CurrencyDB* db = CurrencyDB::Get();
        const CurrencyDef* def = db ? db->GetCurrencyDef(item.currencyType) : nullptr;
        return def ? def->genericMaterial : "";
    }
    return "";
}

void ConsumableAwardCard::InitFromController(eng::Object*, const LootBoxWinDef& win, int) {
    lootBoxWinDef = win;
    const std::string name = win.itemDef.GetDisplayName();
    gameObject()->name = "ConsumableAwardCard_" + name;
    if (auto* t = numberText.Get()) t->SetText(std::to_string(win.winAmount));
    if (auto* t = nameText.Get()) t->SetText(name);
    const std::string material = PrizeMaterialName(win.itemDef);
    if (auto* quad = quadMeshRenderer.Get(); quad && !material.empty()) {
        auto m = std::make_shared<eng::Material>();
        m->name = material;
        quad->SetMaterial(m);
    }
    transform()->localScale = {0, 0, 0};
    state = 0;
}

void ConsumableAwardCard::SetVisible() { transform()->localScale = {1, 1, 1}; }
