#include "progression/StampsDB.h"

#include <gtest/gtest.h>

#include "foundation/state/SaveState_GameVars.h"
#include "tests/support/TestWorld.h"

namespace {

class StampsValueTest : public TestWorld {};

// The authored kinds: common 25, 30, 40 cents; unusual 120, 150; rare 1000.
TEST_F(StampsValueTest, TheOwnedValueSumsEachKindsValueTimesItsCountIn64Bits) {
    struct Case {
        const char* what;
        std::vector<int> common, unusual, rare;
        int64_t value;
    };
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
    }
    EXPECT_EQ(StampsDB::Get()->GetStampList(3), nullptr);
}

}  // namespace
