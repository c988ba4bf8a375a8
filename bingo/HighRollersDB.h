#pragma once
#include <string>

#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"
#include "progression/StorylineNode.h"

struct InventoryItemDef;

// The high-roller definition asset: content/defs/HighRollersDB.json. The prize chest is named by its
// inventory item id.
class HighRollersDB : public DBBase<HighRollersDB> {
public:
    static constexpr const char* kTypeName = "HighRollersDB";
    std::string rewardItem;
    StorylineNode storylineOpenChest;
    RECORD(HighRollersDB, rewardItem, storylineOpenChest)

    // The prize chest's definition; none (one log line) when the item id names no item.
    const InventoryItemDef* GetRewardItem() const;
};
