#pragma once
#include <string>
#include <vector>

#include "economy/LootBoxItemDef.h"
#include "platform/io/Json.h"

// The contents of a prize table: built in, or sent by the backend in "LootBoxes".
struct LootBoxTypeDefInner {
    std::string id;
    std::string description;
    std::vector<LootBoxItemDef> items;
    RECORD(LootBoxTypeDefInner, id, description, items)

    // The target takes this one's id, description and copies of its items.
    void CopyItemsTo(LootBoxTypeDefInner& target) const {
        target.id = id;
        target.description = description;
        target.items.clear();
        for (const auto& item : items) target.items.push_back(item.Clone());
    }
};
