/*
 * Answers questions about a prize table and cleans it after loading. The queries go through Data()
 * or GetItems(), so they see the backend's replacement whenever there is one. OnAfterRead is the
 * exception: it filters the built-in inner itself.
 */
#include "economy/LootBoxTypeDef.h"

#include "platform/engine/Log.h"

const LootBoxItemDef* LootBoxTypeDef::GetItemByItemId(const std::string& id) const {
    for (const auto& item : GetItems())
        if (item.id == id) return &item;
    return nullptr;
}

std::vector<LootBoxItemDef> LootBoxTypeDef::GetSpinChanceItems() const {
    std::vector<LootBoxItemDef> wheel;
    // Weights 2, 0 and 3 give five entries: the first item twice, the second not at all, the third
    // three times.
    for (const auto& item : GetItems())
        for (int n = 0; n < item.spinnerPercentChance; ++n) wheel.push_back(item);
    return wheel;
}

std::string LootBoxTypeDef::GetCSVItem(CurrencyType currency) const {
    for (const auto& item : GetItems()) {
        if (!item.IsCurrency() || item.currencyType != currency) continue;
        if (item.useRange) return std::to_string(item.amtRange.x) + "-" + std::to_string(item.amtRange.y);
        return std::to_string(item.amount);
    }
    return "0";
}

std::string LootBoxTypeDef::GetCSVLine() const {
    std::string line = Data().id;
    for (CurrencyType currency : {CurrencyType::BingoTokens, CurrencyType::Coins, CurrencyType::Powerups,
                                  CurrencyType::FunFairTokens, CurrencyType::HighRoller, CurrencyType::StampCollection})
        line += "," + GetCSVItem(currency);
    return line + "," + Data().description + "\n";
}

std::string LootBoxTypeDef::ToString() const { return Data().id + " : " + std::to_string(GetItems().size()); }

void LootBoxTypeDef::OnAfterRead() {
    std::vector<LootBoxItemDef> kept;
    for (size_t i = 0; i < inner.items.size(); ++i) {
        if (auto problem = inner.items[i].Problem()) {
            eng::Log::Error("Prize table '" + inner.id + "' item " + std::to_string(i) + ": " + *problem + "; dropped");
            continue;
        }
        kept.push_back(inner.items[i]);
    }
    // Swapped in after the loop, so the logged indexes are positions in the list as it was read.
    inner.items = std::move(kept);
}
