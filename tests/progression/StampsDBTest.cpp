/*
 * Tests the stamp database: the worth of a collection, the weighted draw of a rarity, the text of
 * a value, adding a stamp to the save, and the checks made when it is loaded from JSON. The
 * fixture swaps in a few kinds with known values, so sums can be worked out by hand. Rarities are
 * indexed 0 common, 1 unusual and 2 rare throughout.
 */
#include "progression/StampsDB.h"

#include <gtest/gtest.h>

#include <climits>

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"
#include "tests/support/TestWorld.h"

namespace {

StampDef Kind(int value) {
    StampDef def;
    def.value = value;
    return def;
}

class StampsValueTest : public TestWorld {
protected:
    // Common 25, 30, 40 cents; unusual 120, 150; rare 1000.
    void SetUp() override {
        TestWorld::SetUp();
        // This is a copy of the current database with only the three stamp lists changed; nothing
        // takes effect until Provide hands it back.
        StampsDB db = *StampsDB::Get();
        db.stampsDefsCommon = {Kind(25), Kind(30), Kind(40)};
        db.stampsDefsUnusual = {Kind(120), Kind(150)};
        db.stampsDefsRare = {Kind(1000)};
        StampsDB::Provide(db);
    }
};

TEST_F(StampsValueTest, TheOwnedValueSumsEachKindsValueTimesItsCountIn64Bits) {
    struct Case {
        const char* what;
        std::vector<int> common, unusual, rare;
        int64_t value;
    };
    // The second row adds up as 2 * 25 + 1 * 30 = 80 common, 1 * 150 unusual and 1 * 1000 rare, so
    // 1230. In the third row the 7 and the last 3 have no kind at their index, which leaves one
    // stamp of 40.
    const Case cases[] = {
        {"nothing owned", {}, {}, {}, 0},
        {"some of each", {2, 1}, {0, 1}, {1}, 2 * 25 + 30 + 150 + 1000},
        {"counts past the known kinds are ignored", {0, 0, 1, 7}, {}, {0, 3}, 40},
        {"a negative count adds nothing", {-5, 1}, {}, {}, 30},
        {"past 32 bits", {}, {}, {2000000000}, int64_t{2000000000} * 1000},
    };
    for (const Case& c : cases) {
        SaveState_StampCollection stamps;
        stamps.stamps_common.list = c.common;
        stamps.stamps_unusual.list = c.unusual;
        stamps.stamps_rare.list = c.rare;
        EXPECT_EQ(StampsDB::GetTotalOwnedValue(stamps), c.value) << c.what;
        // Only the last row tells the two totals apart: 2,000,000,000 * 1000 does not fit an int,
        // so the capped total stops at INT_MAX.
        EXPECT_EQ(StampsDB::GetTotalOwnedValueCapped(stamps), std::min<int64_t>(c.value, INT_MAX)) << c.what;
    }
    // Rarities run from 0 to 2, so 3 has no list and gives null.
    EXPECT_EQ(StampsDB::Get()->GetStampList(3), nullptr);
}

TEST_F(StampsValueTest, WeightsFiveThreeTwoGiveCommonToFiveUnusualToEightRareAtNine) {
    const std::vector<int> weights = {5, 3, 2};
    // A draw equal to a running total still belongs to that rarity: 5 is common, 8 (5 + 3) is
    // unusual, and 9 goes on to rare.
    for (int r = 0; r <= 9; ++r) EXPECT_EQ(StampsDB::RarityForDraw(weights, r), r <= 5 ? 0 : (r <= 8 ? 1 : 2)) << r;
    EXPECT_EQ(StampsDB::RarityForDraw({}, 0), -1);

    StampsDB db = *StampsDB::Get();
    db.rarityList.clear();
    StampsDB::Provide(db);
    // The log is emptied first, so the message found below can only come from this draw.
    eng::Log::ClearRecent();
    // Without weights the rarity comes out as -1, which would be no valid list index; the draw
    // falls back to common and logs the -1.
    EXPECT_EQ(StampsDB::Get()->GetRandomStamp().first, 0) << "no weights: common";
    EXPECT_TRUE(eng::Log::Contains("chosen list -1"));
}

TEST_F(StampsValueTest, AValueOfAHundredOrMoreReadsUnitsDotCentsWithoutALeadingZero) {
    const std::pair<int, const char*> cases[] = {{50, "50"},   {99, "99"},    {100, "1.0"},
                                                 {105, "1.5"}, {150, "1.50"}, {1234, "12.34"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(StampsDB::ValueText(value), text) << value;
}

TEST_F(StampsValueTest, AnAddedStampGrowsItsSavedListWithZeros) {
    StampsDB::AddStampToSaveState(1, 3);
    StampsDB::AddStampToSaveState(1, 3);
    StampsDB::AddStampToSaveState(5, 0);  // no such rarity
    // Index 3 in an empty list needs four entries, so three zeros come first, and the two adds
    // make the last one 2.
    EXPECT_EQ(GameVars::saveState.stamps.stamps_unusual.list, (std::vector<int>{0, 0, 0, 2}));
    EXPECT_TRUE(GameVars::saveState.stamps.stamps_common.list.empty());
}

TEST_F(StampsValueTest, ATitleOrWeightListNotOfThreeIsRefusedAtLoad) {
    eng::Log::ClearRecent();
    StampsDB db;
    // Loading still succeeds with lists of the wrong length: each is emptied and logged, and the
    // rest of the database stays usable.
    ASSERT_TRUE(eng::json::FromJson(db, R"({"rarityTitleList":["A","B"],"rarityList":[1,2,3,4]})"));
    EXPECT_TRUE(db.rarityTitleList.empty());
    EXPECT_TRUE(db.rarityList.empty());
    EXPECT_TRUE(eng::Log::Contains("StampsDB: rarityTitleList has 2 titles"));
    EXPECT_TRUE(eng::Log::Contains("StampsDB: rarityList has 4 weights"));
}

}  // namespace
