/*
 * Copies one table's contents over another's and reports the first item that can't be used.
 */
#include "economy/LootBoxTypeDefInner.h"

void LootBoxTypeDefInner::CopyItemsTo(LootBoxTypeDefInner& target) const {
    target.id = id;
    target.description = description;
    std::vector<LootBoxItemDef> copies;
    copies.reserve(items.size());
    for (const auto& item : items) copies.push_back(item.Clone());
    // Built aside first, so copying a table onto itself keeps its items.
    target.items = std::move(copies);
}

std::optional<std::string> LootBoxTypeDefInner::Problem() const {
    for (size_t i = 0; i < items.size(); ++i)
        if (auto problem = items[i].Problem()) return "item " + std::to_string(i) + ": " + *problem;
    return std::nullopt;
}
