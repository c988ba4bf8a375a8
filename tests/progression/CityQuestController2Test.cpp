#include "progression/CityQuestController2.h"

#include <gtest/gtest.h>

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "progression/CityQuestDB.h"
#include "tests/support/TestWorld.h"

namespace {

class CityQuestAreaTest : public TestWorld {};

// The authored street: 100 litter per area, three areas that come round again, 25 per chest.
TEST_F(CityQuestAreaTest, TheLitterTotalSelectsTheAreaAndItsShareAndTheAreasComeRoundAgain) {
    struct Case {
        int litter;
        const char* area;
        float fill;
        int chest;
    };
    for (const Case& c : {Case{0, "Harbour Street", 0, 0}, Case{150, "Market Square", 0.5f, 6},
                          Case{299, "Old Town", 0.99f, 11}, Case{310, "Harbour Street", 0.1f, 12}}) {
        GameVars::saveState.cityQuest.litterTotal = c.litter;
        EXPECT_EQ(CityQuestController2::GetAreaName(), c.area) << c.litter;
        EXPECT_NEAR(CityQuestController2::GetAreaFillBarValue(), c.fill, 1e-5) << c.litter;
        EXPECT_EQ(CityQuestDB::GetCurrentChestAreaInfinite(), c.chest) << c.litter;
        EXPECT_EQ(CityQuestDB::GetAmountForCurrentChestAreaB(), (c.chest + 1) * 25) << c.litter;
    }
    EXPECT_EQ(CityQuestDB::GetCurrentAreaInfinite(), 3) << "the area number keeps counting";
}

TEST_F(CityQuestAreaTest, NoAreasOrNoLitterPerAreaGiveNoNameAndAnEmptyBar) {
    CityQuestDB empty;
    CityQuestDB::Provide(empty);
    GameVars::saveState.cityQuest.litterTotal = 40;
    EXPECT_EQ(CityQuestController2::GetAreaName(), "");
    EXPECT_EQ(CityQuestController2::GetAreaFillBarValue(), 0);
    EXPECT_EQ(CityQuestDB::GetCurrentChestAreaInfinite(), 0);
    EXPECT_EQ(CityQuestDB::GetCurrentAreaIndex(), 0);
}

}  // namespace
