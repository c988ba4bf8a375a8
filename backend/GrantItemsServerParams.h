#pragma once
#include <string>
#include <vector>

#include "platform/io/Json.h"

// Parameter of "GrantItems": one catalog item id per item granted, repeated for several.
struct GrantItemsServerParams {
    std::vector<std::string> itemIDs;
    RECORD(GrantItemsServerParams, itemIDs)

    static GrantItemsServerParams Repeated(const std::string& itemID, int amount) {
        GrantItemsServerParams p;
        if (amount > 0) p.itemIDs.assign(static_cast<size_t>(amount), itemID);
        return p;
    }
};
