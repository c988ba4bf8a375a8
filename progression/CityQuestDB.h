#pragma once
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/DBBase.h"
#include "foundation/core/DefLibrary.h"
#include "platform/io/Json.h"
#include "progression/CityQuestTypeDef.h"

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
    std::vector<DefRef<CityQuestTypeDef>> typeDefs;  // kept for whoever lays out the road pieces
    std::vector<CityQuestSegmentArea> areas;
    RECORD(CityQuestDB, binInventoryItem, numLittersPerChest, numLittersPerArea, typeDefs, areas)

    // The database, or none while it is missing or refused. A database the street cannot be built
    // from (no litter per chest or per area, no area, an area without road pieces) is refused with
    // one log line.
    static CityQuestDB* Get();
    // A database made by code is checked again on its first use.
    static CityQuestDB* Provide(CityQuestDB value) {
        value.check_ = Check::NotYet;
        return DBBase<CityQuestDB>::Provide(std::move(value));
    }
    // Why the database is refused; empty when it is sound.
    std::string Refusal() const;

    // Over the saved litter total; a divisor of 0 gives 0.
    static int GetCurrentChestAreaInfinite();
    static int GetAmountForCurrentChestAreaA();
    static int GetAmountForCurrentChestAreaB();
    static int GetCurrentAreaInfinite();
    // The area number modulo the areas: after the last area the first comes again (0 with none).
    static int GetCurrentAreaIndex();
    // None without the database or without areas.
    static const CityQuestSegmentArea* GetCurrentArea();

private:
    enum class Check { NotYet, Sound, Refused };
    Check check_ = Check::NotYet;
};
