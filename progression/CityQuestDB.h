#pragma once
#include <string>
#include <vector>

#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"

// One area of the city street, in the order the litter total reaches them. The road pieces are
// referenced by their template names.
struct CityQuestSegmentArea {
    std::string displayName;
    std::vector<std::string> segmentPrefabs;
    RECORD(CityQuestSegmentArea, displayName, segmentPrefabs)
    const std::string& ToString() const { return displayName; }
};

// The city quest: content/defs/CityQuestDB.json. The chest item is referenced by its item id.
class CityQuestDB : public DBBase<CityQuestDB> {
public:
    static constexpr const char* kTypeName = "CityQuestDB";
    std::string binInventoryItem;
    int numLittersPerChest = 0;
    int numLittersPerArea = 0;
    std::vector<CityQuestSegmentArea> areas;
    RECORD(CityQuestDB, binInventoryItem, numLittersPerChest, numLittersPerArea, areas)

    // Over the saved litter total; a divisor of 0 gives 0.
    static int GetCurrentChestAreaInfinite();
    static int GetAmountForCurrentChestAreaA();
    static int GetAmountForCurrentChestAreaB();
    static int GetCurrentAreaInfinite();
    // The area number modulo the areas: after the last area the first comes again (0 with none).
    static int GetCurrentAreaIndex();
    // None without the database or without areas.
    static const CityQuestSegmentArea* GetCurrentArea();
};
