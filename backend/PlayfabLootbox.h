#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "economy/LootBoxTypeDefInner.h"
#include "platform/io/Json.h"

// The title data "LootBoxes": replacement contents for prize tables, matched by id.
struct PlayfabLootbox {
    int64_t timeStamp = 0;  // 64-bit date value of the upload
    std::string dateUploaded;
    std::vector<LootBoxTypeDefInner> inners;
    RECORD(PlayfabLootbox, timeStamp, dateUploaded, inners)
};
