#pragma once
#include <optional>
#include <string>
#include <vector>

#include "economy/CurrencyType.h"
#include "economy/LootBoxTypeDefInner.h"
#include "platform/io/Json.h"

// A prize table: built-in contents, and the backend's replacement for this run when it sent one.
// A named asset of its own (content/defs/<name>.json).
struct LootBoxTypeDef {
    std::string assetName;  // the asset's name, set when loaded
    LootBoxTypeDefInner inner;
    std::optional<LootBoxTypeDefInner> innerFromServer;  // never saved
    RECORD(LootBoxTypeDef, inner)

    const LootBoxTypeDefInner& Data() const { return innerFromServer ? *innerFromServer : inner; }
    const std::vector<LootBoxItemDef>& GetItems() const { return Data().items; }
    const LootBoxItemDef* GetItemByItemId(const std::string& id) const;
    // Every item repeated by its wheel weight, in item order.
    std::vector<LootBoxItemDef> GetSpinChanceItems() const;
    // The balancing export line: id, the first prize of six currencies, description.
    std::string GetCSVLine() const;
    std::string GetCSVItem(CurrencyType currency) const;
    std::string ToString() const;

    // Items that can't be used are dropped from the built-in contents, one log line each.
    void OnAfterRead();
};
