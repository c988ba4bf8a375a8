#pragma once
#include <string>
#include <vector>

#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"
#include "progression/EditorGlobalUnlockView.h"
#include "progression/SelfieCamDefAsset.h"
#include "progression/UnlockDef.h"

// Feature gates by games played, the bet-level thresholds and the photo spots:
// content/defs/UnlocksDB.json.
class UnlocksDB : public DBBase<UnlocksDB> {
public:
    static constexpr const char* kTypeName = "UnlocksDB";
    // In the order in which the level over tests them.
    std::vector<UnlockDef> unlocks;
    std::vector<EditorGlobalUnlockView> editorViewAllUnlocks;
    // One games-played threshold per bet level, ascending; entry 0 is normally 0.
    std::vector<int> betLevelUnlocks;
    std::vector<SelfieCamDefAsset> selfieCamAssetDefs;
    RECORD(UnlocksDB, unlocks, editorViewAllUnlocks, betLevelUnlocks, selfieCamAssetDefs)

    // Every feature opens and is marked newly unlocked (debug).
    void UnlockAll() const;
    // The gate with the id; none when there is none.
    const UnlockDef* GetUnlockDef(const std::string& uniqueID) const;
};
