#pragma once
#include <string>

#include "economy/LootBoxTypeDef.h"
#include "foundation/core/DefLibrary.h"
#include "platform/io/Json.h"

// What a consumable is and does: its prize table, its texts and the screen that opens it.
// A named asset of its own (content/defs/<name>.json).
struct ConsumableItemDef {
    std::string assetName;  // the asset's name, set when loaded
    DefRef<LootBoxTypeDef> lootBoxDef;
    std::string ui_Title;
    std::string ui_description;
    std::string ui_open_link;  // scene name
    RECORD(ConsumableItemDef, lootBoxDef, ui_Title, ui_description, ui_open_link)

    const std::string& GetDisplayName() const { return ui_Title; }
    std::string ToString() const { return assetName + " : " + ui_Title; }
};
