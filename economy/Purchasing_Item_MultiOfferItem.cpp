/*
 * Writes a bundle part's name, amount and picture into one line of the panel. Both Init methods
 * look the id up in their database and pass the result to Fill, which skips a widget that isn't
 * set.
 */
#include "economy/Purchasing_Item_MultiOfferItem.h"

#include "economy/CurrencyDB.h"
#include "economy/InventoryItemDB.h"

void Purchasing_Item_MultiOfferItem::Fill(const std::string& name, const std::string& amount,
                                          const std::string& sprite) {
    if (auto* t = amtText.Get()) t->text = amount;
    if (auto* t = nameText.Get()) t->text = name;
    if (auto* i = itemImage.Get()) i->sprite = sprite;
}

void Purchasing_Item_MultiOfferItem::InitCurrency(const std::string& currencyCode, uint32_t amount) {
    const CurrencyDB* db = CurrencyDB::Get();
    // Without a database or a definition the raw code stands in as the name, so the line still
    // shows the amount.
    const CurrencyDef* def = db ? db->GetCurrencyDefFromPlayfabCurrencyCode(currencyCode) : nullptr;
    Fill(def ? def->displayName : currencyCode, std::to_string(amount), def ? def->sprite : "");
}

void Purchasing_Item_MultiOfferItem::InitInventoryItem(const std::string& itemId, int amount) {
    const InventoryItemDB* db = InventoryItemDB::Get();
    const InventoryItemDef* def = db ? db->GetItemByUniqueID(itemId) : nullptr;
    Fill(def ? def->GetDisplayName() : itemId, std::to_string(amount), def ? def->GetSprite() : "");
}
