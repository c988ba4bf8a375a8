#pragma once
#include <optional>
#include <string>
#include <vector>

#include "economy/LootBoxItemDef.h"
#include "platform/io/Json.h"

// The contents of a prize table; also the form of a table inside the "LootBoxes" title data.
struct LootBoxTypeDefInner {
    std::string id;
    std::string description;
    std::vector<LootBoxItemDef> items;
    RECORD(LootBoxTypeDefInner, id, description, items)

    // The target takes this one's id and description and copies of its items, in order.
    void CopyItemsTo(LootBoxTypeDefInner& target) const;
    // The first item's problem, named with its index; none when every item is sound.
    std::optional<std::string> Problem() const;
};
