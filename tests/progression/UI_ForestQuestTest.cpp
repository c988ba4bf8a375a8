/*
 * Checks that the forest map lays out its flowers the same way on every visit, one for each node
 * of the first scene and in more than one kind. The fixture's helper makes a whole visit, from
 * entering the map to leaving it, and returns what it read; the test compares two such visits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "progression/UI_ForestQuest.h"
#include "tests/progression/QuestMapTestWorld.h"

namespace {
class ForestMapTest : public QuestMapTestWorld {
protected:
    // The flowers' kinds (told apart by their seed size) on a visit from the hub.
    std::vector<float> VisitAndReadFlowers() {
        // Tokens go back to 0 each time, so both visits show the map in the same state.
        CurrencySys::SetCurrencyLocal(CurrencyType::ForestQuestTokens, 0);
        ScreenTransfer::Clear();
        ScreenTransfer::hasComeFromUI = true;
        GlobalUIController::StartScreen(SystemConsts::scene_forest_quest, true);
        UI_ForestQuest* s = nullptr;
        // The flowers appear some time after the screen does, so the wait covers both. If no
        // screen turns up, the list comes back empty.
        RunUntil([&] { return (s = eng::FindObjectOfType<UI_ForestQuest>()) && !s->flowers.empty(); }, 300);
        std::vector<float> kinds;
        if (!s) return kinds;
        // A missing flower is recorded as -1, which keeps the list's length and order comparable.
        for (auto& f : s->flowers) kinds.push_back(f ? f->scale_seed : -1);
        // Leaving the map makes the next call build it anew instead of reading the same flowers
        // again.
        GlobalUIController::StartScreen("scene_questmap_test_start", false);
        RunFrames(5);
        return kinds;
    }
};
}  // namespace

TEST_F(ForestMapTest, EveryVisitLaysOutTheSameKindsOfFlowerOnePerNode) {
    const std::vector<float> first = VisitAndReadFlowers();
    ASSERT_EQ(first.size(), static_cast<size_t>(StandardQuestDB::Forest()->GetSceneDef(0)->GetNumNodes()));
    // Without this check, a map with a single kind of flower would pass the comparison below
    // trivially.
    EXPECT_GT(std::count_if(first.begin(), first.end(), [&](float k) { return k != first[0]; }), 0)
        << "more than one kind";
    EXPECT_EQ(VisitAndReadFlowers(), first);
}
