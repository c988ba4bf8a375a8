#include "bingo/IngameAutoPlay.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "tests/support/TestWorld.h"

namespace {

class IngameAutoPlayCompareTest : public TestWorld {
protected:
    static AutoPlayResultSave Results(std::vector<int> bingos) {
        AutoPlayResultSave save;
        for (int b : bingos) {
            TotalAutoPlayResult r;
            r.playType = "setting " + std::to_string(b);
            r.totalBingos = b;
            r.coins.initial = 1000 + b;
            save.totalResultsList.push_back(r);
        }
        return save;
    }
};

TEST_F(IngameAutoPlayCompareTest, EachResultOfBLessItsPartnerInA) {
    auto* sim = eng::GameObject::Create("AutoPlay")->AddComponent<IngameAutoPlay>();
    sim->compareSourceA = Results({10, 20});
    sim->compareSourceB = Results({15, 20});
    sim->CompareResults();
    ASSERT_TRUE(sim->comparisonResult);
    const auto& diff = sim->comparisonResult->totalResultsList;
    ASSERT_EQ(diff.size(), 2u);
    EXPECT_EQ(diff[0].totalBingos, 5);
    EXPECT_EQ(diff[1].totalBingos, 0);
    EXPECT_EQ(diff[0].playType, "setting 15") << "B's values where nothing is compared";
    EXPECT_EQ(diff[0].coins.initial, 1015);
    EXPECT_EQ(sim->compareSourceB->totalResultsList[0].totalBingos, 15) << "B itself is left alone";
}

TEST_F(IngameAutoPlayCompareTest, AMissingSourceOrUnequalListsLeaveTheLastComparison) {
    auto* sim = eng::GameObject::Create("AutoPlay")->AddComponent<IngameAutoPlay>();
    sim->comparisonResult = Results({7});
    struct Case {
        std::optional<AutoPlayResultSave> a, b;
        const char* line;
    };
    const Case cases[] = {
        {std::nullopt, Results({1}), "Two sources needed"},
        {Results({1}), std::nullopt, "Two sources needed"},
        {Results({1, 2}), Results({1}), "Mismatching number of results"},
    };
    for (const Case& c : cases) {
        eng::Log::ClearRecent();
        sim->compareSourceA = c.a;
        sim->compareSourceB = c.b;
        sim->DoComparison();
        EXPECT_TRUE(eng::Log::Contains(c.line)) << c.line;
        ASSERT_TRUE(sim->comparisonResult);
        EXPECT_EQ(sim->comparisonResult->totalResultsList[0].totalBingos, 7) << c.line;
    }
}

}  // namespace
