/*
 * Plays the inventory's daily bonus over a run of server days by moving the server clock and
 * rebuilding the tab. Progress is saved as the first day of the run and the last day claimed, and
 * a rebuilt panel derives its state from these and the current day: a prize to claim, a wait until
 * tomorrow, or the start panel.
 */
#include "economy/Inventory_DailyBonus.h"

#include <gtest/gtest.h>

#include "foundation/state/FTUE_step.h"
#include "progression/UI_StorylinePopup.h"
#include "tests/economy/InventoryTestWorld.h"

namespace {

class Inventory_DailyBonusTest : public InventoryTestWorld {
protected:
    // The checks depend only on the distance from this day.
    static constexpr int kDay = 740000;
    Inventory_DailyBonus* Bonus() {
        auto panels = Panels<Inventory_DailyBonus>();
        return panels.empty() ? nullptr : panels.front();
    }
    // The tab rebuilt on the day.
    Inventory_DailyBonus* OnDay(int day) {
        // The clock has to be set before the rebuild, because the new panel takes its state from
        // it. The rebuild replaces the old panel, so use the returned pointer from here on.
        SetServerDay(day);
        Screen()->ShowTab(0);
        Settle();
        return Bonus();
    }
    // Claims the day's prize and closes the storyline popup that follows. Needs a panel with a
    // prize ready.
    void Claim() {
        Bonus()->OKPressed();
        ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_StorylinePopup>() != nullptr; }, 120));
        eng::FindObjectOfType<UI_StorylinePopup>()->CloseIt();
        Settle();
    }
    // A reference that is not set counts as not shown.
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(Inventory_DailyBonusTest, FiveServerDaysFromTheStartPanelToTheEndPanel) {
    GameVars::saveState.ftue.steps[0] = true;
    ASSERT_NE(Open(0), nullptr);
    auto* bonus = OnDay(kDay);
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(Shown(bonus->startPanelGO)) << "never started";
    bonus->StartPanelButtonPressed();
    EXPECT_TRUE(GameVars::saveState.ftue.steps[static_cast<size_t>(FTUE_step::DAILY_REWARDS)]);
    EXPECT_FALSE(Shown(bonus->startPanelGO));
    EXPECT_TRUE(bonus->buttonClaimPrize->gameObject()->activeSelf()) << "day 1 at once";
    Claim();
    EXPECT_EQ(GameVars::saveState.videoAdProgressiveReward.lastDayWatched, kDay);
    EXPECT_TRUE(Shown(Bonus()->comeBackTomorrowGO));
    EXPECT_FALSE(Bonus()->buttonClaimPrize->gameObject()->activeSelf());
    bool chest = false;
    for (const auto& i : backend->Inventory(player)) chest = chest || i.ItemId == "chest_small";
    EXPECT_TRUE(chest) << "day 1 pays a chest";

    OnDay(kDay + 1);
    EXPECT_EQ(Bonus()->dayOfDayText->text, "Day 2 of 5");
    EXPECT_TRUE(Bonus()->buttonClaimPrize->gameObject()->activeSelf());
    EXPECT_TRUE(Bonus()->days[0]->rippedCalendarImage->gameObject()->activeSelf()) << "day 1 torn off";
    // Claims days 2 to 4. With the first claim above that makes four, which leaves the fifth for
    // kDay + 4.
    for (int day = 1; day < 4; ++day) {
        OnDay(kDay + day);
        Claim();
    }
    OnDay(kDay + 4);
    Bonus()->OKPressed();
    EXPECT_TRUE(Shown(Bonus()->endPanelGO)) << "the fifth claim";
    OnDay(kDay + 5);
    EXPECT_TRUE(Shown(Bonus()->startPanelGO)) << "past the fifth day a fresh start";
}

TEST_F(Inventory_DailyBonusTest, AMissedDayOffersTheStartPanel) {
    ASSERT_NE(Open(0), nullptr);
    auto& progress = GameVars::saveState.videoAdProgressiveReward;
    // The first and the last day being equal means that only day 1 was claimed. On kDay + 2 the
    // day between was missed, so the run is broken.
    progress.firstRewardDayInSequence = kDay;
    progress.lastDayWatched = kDay;
    auto* bonus = OnDay(kDay + 2);
    EXPECT_TRUE(Shown(bonus->startPanelGO));
    EXPECT_FALSE(bonus->buttonClaimPrize->gameObject()->activeSelf());
}

}  // namespace
