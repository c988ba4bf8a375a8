/*
 * Draws 2000 simulated power-ups with a fixed seed and checks that the counts, percentages and
 * odds of both result tables agree with each other. Separate tests cover the text of one result
 * item, the counting of a type the list lacks, and the reading of a settings suite from JSON.
 */
#include "bingo/AutoPlayPowerupTester.h"

#include <gtest/gtest.h>

#include "bingo/AutoPlaySettingsDef.h"
#include "platform/engine/Random.h"
#include "tests/support/GameRunState.h"

namespace {

class AutoPlayPowerupTesterTest : public GameTestWorld {};

TEST_F(AutoPlayPowerupTesterTest, CountsEachTableDrawAndListsTheMostFrequentFirst) {
    eng::Random::InitState(31);
    AutoPlayPowerupTester tester;
    tester.numPicks = 2000;
    tester.Test();
    for (const auto* list : {&tester.StandardPicks, &tester.PremiumPicks}) {
        ASSERT_EQ(list->size(), 7u);
        int total = 0;
        for (const PowerupTestItem& item : *list) {
            total += item.amount;
            // Percent is the type's share of all draws: 500 of 2000 gives 25, and oneIn then
            // becomes 100 / 25 = 4.
            EXPECT_FLOAT_EQ(item.percent, 100.0f / 2000 * static_cast<float>(item.amount));
            // A type that was not drawn has percent 0, so the odds division has no finite result
            // to compare.
            if (item.amount > 0) { EXPECT_FLOAT_EQ(item.oneIn, 100.0f / item.percent); }
        }
        EXPECT_EQ(total, 2000) << "every draw is one of the seven types";
        for (size_t i = 1; i < list->size(); ++i) EXPECT_GE((*list)[i - 1].amount, (*list)[i].amount);
    }
}

TEST_F(AutoPlayPowerupTesterTest, AnItemReadsWithItsPercentAndOdds) {
    struct Case {
        PowerupType type;
        int amount;
        float percent;
        const char* text;
    };
    // The expected text pads the percentage to two whole digits, so 5.25 reads 05.25, while 100
    // keeps its three. The odds are rounded to two decimals: 100 / 5.25 gives 19.05.
    for (const Case& c : {Case{PowerupType::DoubleDaub, 525, 5.25f, "DoubleDaub : 525  05.25%  1 in 19.05 chance"},
                          Case{PowerupType::ExtraBalls, 10000, 100, "ExtraBalls : 10000  100.00%  1 in 1.00 chance"}}) {
        PowerupTestItem item(c.type);
        item.amount = c.amount;
        item.percent = c.percent;
        item.oneIn = 100 / c.percent;
        EXPECT_EQ(item.ToString(), c.text);
    }
    std::vector<PowerupTestItem> list;
    AutoPlayPowerupTester::InitList(list);
    // InitList makes no entry for QuestionMark, so AddItem finds nothing to raise and must not add
    // to a neighbour instead.
    AutoPlayPowerupTester::AddItem(list, PowerupType::QuestionMark);
    for (const auto& item : list) EXPECT_EQ(item.amount, 0) << "a type not in the list counts nowhere";
}

TEST_F(AutoPlayPowerupTesterTest, ASuiteNamesItselfActiveAndTheSettingsReadFromTheirFile) {
    AutoPlaySettingsChoiceSuite suite;
    EXPECT_TRUE(eng::json::FromJson(suite, R"({"name":"Island","active":true,"settingsList":[
        {"settings":{"name":"Island 25 cards","layoutIndex":7,"powerupMode":1,"powerupList":[100,100,100]},
         "active":false}]})"));
    EXPECT_EQ(suite.ToString(), "Island (active)");
    suite.active = false;
    EXPECT_EQ(suite.ToString(), "Island");
    ASSERT_EQ(suite.settingsList.size(), 1u);
    const AutoPlaySettingsDef& s = suite.settingsList[0].settings;
    EXPECT_FALSE(suite.settingsList[0].active);
    EXPECT_EQ(s.layoutIndex, 7);
    EXPECT_TRUE(s.IsList());
    EXPECT_FALSE(s.IsSingle3());
    EXPECT_EQ(s.powerupList.size(), 3u);
}

}  // namespace
