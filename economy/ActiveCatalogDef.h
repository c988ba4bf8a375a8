#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/io/Json.h"

// The store items on sale now, part of the tuning values.
struct ActiveCatalogDef {
    std::vector<std::string> items;
    std::string activeSpecialOfferItemID;
    RECORD(ActiveCatalogDef, items, activeSpecialOfferItemID)

    bool IsItemActive(const std::string& id) const { return std::find(items.begin(), items.end(), id) != items.end(); }
    ActiveCatalogDef Clone() const { return *this; }
};
