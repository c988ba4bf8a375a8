#pragma once
#include <string>
#include <vector>

#include "platform/io/Json.h"

// The stamp-award collection of the tuning values: stamps needed per rarity and the prize's item id.
// The defaults are the shipped tuning's, for published tuning that leaves the award out.
struct StampAwardCollectionDef {
    std::vector<int> typeNums = {10, 5, 2};
    std::string prize = "chest_stamp_collection";
    RECORD(StampAwardCollectionDef, typeNums, prize)
};
