#pragma once
#include <string>
#include <vector>

#include "platform/io/Json.h"

// The stamp-award collection of the tuning values: stamps needed per rarity and the prize's item id.
struct StampAwardCollectionDef {
    std::vector<int> typeNums;
    std::string prize;
    RECORD(StampAwardCollectionDef, typeNums, prize)
};
