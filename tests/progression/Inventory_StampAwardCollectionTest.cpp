/*
 * Checks the panel that collects stamps toward a chest. Stamps arrive as a currency balance; the
 * add button turns that balance into drawn stamps and raises three saved counters, one per rarity.
 * Once each counter has reached its target the panel offers the claim, which grants the chest
 * through the simulated backend and sets the counters back to 0. The tests set the balance and the
 * counters first and then fetch the panel, so that it shows them.
 */
#include "progression/Inventory_StampAwardCollection.h"

#include <gtest/gtest.h>

#include "economy/CurrencySys.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/RemoteSettingsDataContainer.h"
#include "foundation/state/SaveData.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/ui/EventSystem.h"
#include "progression/StampsDB.h"
#include "progression/UI_StorylinePopup.h"
#include "tests/economy/InventoryTestWorld.h"

namespace {

constexpr const char* kPrize = "chest_stamp_collection";

// The shipped targets: 10 common, 5 unusual, 2 rare for a stamp chest.
class StampPanelTest : public InventoryTestWorld {
protected:
    // Shows the tab again so that the panel is filled from the present counters. A pointer from an
    // earlier call should be replaced after the screen is reopened.
    Inventory_StampAwardCollection* Panel() {
        Screen()->ShowTab(1);
        RunFrames(2);
        auto panels = Panels<Inventory_StampAwardCollection>();
        return panels.empty() ? nullptr : panels.front();
    }
    static bool Shown(const eng::Ref<Buttoner>& b) { return b && b->gameObject()->activeInHierarchy(); }
    // Counts chests as the backend holds them. An entry without a use count is taken as one chest.
    int Chests() {
        int n = 0;
        for (const auto& item : backend->Inventory(player))
            if (item.ItemId == kPrize) n += item.RemainingUses.value_or(1);
        return n;
    }
    static void SetCounts(int common, int unusual, int rare) {
        GameVars::saveState.stampAwardCollection.typeNums = {common, unusual, rare};
    }
};

TEST_F(StampPanelTest, TheButtonsFollowTheCountersAndTheStampBalance) {
    ASSERT_NE(Open(1), nullptr);
    struct Case {
        const char* what;
        std::vector<int> counts;
        int balance;
        bool add, claim;
        const char* addText;
    };
    // The add button needs a balance and at least one target unmet; its text is the balance, not
    // the counters. In the last row 7 stamps are waiting, yet the claim comes first and hides the
    // add button.
    const Case cases[] = {
        {"nothing to add", {0, 0, 0}, 0, false, false, ""},
        {"stamps waiting", {3, 1, 0}, 4, true, false, "Add 4 stamps"},
        {"one rarity short", {10, 5, 1}, 2, true, false, "Add 2 stamps"},
        {"every target met: only the claim", {12, 5, 2}, 7, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameVars::saveState.stampAwardCollection.typeNums = c.counts;
        CurrencySys::SetCurrencyLocal(CurrencyType::StampCollection, c.balance);
        auto* panel = Panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Shown(panel->buttonAddStamps), c.add);
        EXPECT_EQ(Shown(panel->buttonClaim), c.claim);
        if (c.add) { EXPECT_EQ(panel->textAddStamps->text, c.addText); }
        ASSERT_EQ(panel->items.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            // The target is read from the live settings, so this check follows the tuning and not
            // the numbers in the table above.
            const int target = RemoteSettings::Settings().stampCollectionDef.typeNums[static_cast<size_t>(i)];
            EXPECT_EQ(panel->items[i]->textAmt->text,
                      std::to_string(c.counts[static_cast<size_t>(i)]) + "/" + std::to_string(target));
            // A rarity is complete at its target or above, so 12 of 10 still shows as done.
            EXPECT_EQ(panel->items[i]->completedGO->activeSelf(), c.counts[static_cast<size_t>(i)] >= target);
        }
    }
    EXPECT_EQ(Panel()->items[0]->textTitle->text, "Common");
    EXPECT_EQ(Panel()->imagePrize->sprite, "icon_chest_stamps");
}

TEST_F(StampPanelTest, AddTurnsEveryStampUnitIntoADrawnStampAndCountsUp) {
    ASSERT_NE(Open(1), nullptr);
    CurrencySys::SetCurrencyLocal(CurrencyType::StampCollection, 6);
    // One common stamp is already counted, so six units must bring the sum to 1 + 6 = 7.
    SetCounts(1, 0, 0);
    auto* panel = Panel();
    ASSERT_TRUE(Shown(panel->buttonAddStamps));
    eng::ui::Click(panel->buttonAddStamps->gameObject());
    RunFrames(1);
    EXPECT_FALSE(Shown(panel->buttonAddStamps));
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::StampCollection), 0);
    // A reference into the save, so the comparison after the counting reads the present counters.
    const auto& nums = GameVars::saveState.stampAwardCollection.typeNums;
    // The rarity of each stamp is drawn at random, so only the sum can be foretold and not the
    // single counters.
    EXPECT_EQ(nums[0] + nums[1] + nums[2], 7);
    EXPECT_EQ(GameVars::saveState.stamps.numStamps, 6);
    int owned = 0;
    // Adds up the owned stamps over the three rarity lists, which must match the six drawn. The
    // one set by hand was only a counter and has no stamp.
    for (int r = 0; r < 3; ++r)
        for (int n : GameVars::saveState.stamps.GetListByRarityIndex(r)->list) owned += n;
    EXPECT_EQ(owned, 6);
    // The saved counters are final at once, while the numbers on the panel are still counting up
    // to them.
    EXPECT_TRUE(panel->IsCounting());
    EXPECT_TRUE(RunUntil([panel] { return !panel->IsCounting(); }, 600));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->items[i]->amt, nums[static_cast<size_t>(i)]);
    EXPECT_FALSE(Shown(panel->buttonAddStamps)) << "nothing left to add";
}

// The grant calls back before the popup: the counters are 0 and saved from then on, so a player
// who leaves with the popup up (or whose game ends there) is not offered the claim again.
TEST_F(StampPanelTest, AClaimLeftAtItsPopupIsPaidOnceAndNotOfferedAgain) {
    ASSERT_NE(Open(1), nullptr);
    // One common and one unusual stamp above the targets. The claim sets the counters to 0 and
    // does not carry these over.
    SetCounts(11, 6, 2);
    auto* panel = Panel();
    ASSERT_TRUE(Shown(panel->buttonClaim));
    eng::ui::Click(panel->buttonClaim->gameObject());
    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_StorylinePopup>() != nullptr; }, 600));
    Settle();
    EXPECT_EQ(Chests(), 1);
    EXPECT_EQ(GameVars::saveState.stampAwardCollection.typeNums, (std::vector<int>{0, 0, 0})) << "the surplus drops";
    SaveState_GameVars saved;
    // Reads the file back into a separate object, so the check is on what was stored and not on
    // what is in memory.
    ASSERT_TRUE(SaveData::ReadSaveFileOver(saved));
    EXPECT_EQ(saved.stampAwardCollection.typeNums, (std::vector<int>{0, 0, 0})) << "saved with the grant";

    // Leaving with the popup up and coming back.
    ASSERT_NE(Open(1), nullptr);
    panel = Panel();
    EXPECT_FALSE(Shown(panel->buttonClaim));
    EXPECT_FALSE(Inventory_StampAwardCollection::IsClaimAvailable());
    // The button is hidden, so the handler is called directly; with the counters at 0 it must send
    // no grant.
    panel->ClaimPressed();
    Settle();
    EXPECT_EQ(Chests(), 1);
}

// The grant's answer is lost after the backend granted it: the writer sends again and the
// backend knows the request, so one chest in all, and the claim ends as usual.
TEST_F(StampPanelTest, AGrantWhoseReplyIsLostPaysOnce) {
    ASSERT_NE(Open(1), nullptr);
    SetCounts(10, 5, 2);
    // The fault is in place before the click, so the claim's own grant loses its reply.
    backend->InjectFault(SystemConsts::playfabcloudscript_GrantItems, svc::backend::Fault::ReplyLost(), 1);
    auto* panel = Panel();
    eng::ui::Click(panel->buttonClaim->gameObject());
    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_StorylinePopup>() != nullptr; }, 1200));
    Settle();
    EXPECT_EQ(Chests(), 1);
    EXPECT_EQ(GameVars::saveState.stampAwardCollection.typeNums, (std::vector<int>{0, 0, 0}));
    // Closing the popup ends the claim, and the panel must not bring the button back afterwards.
    eng::ui::Click(eng::FindObjectOfType<UI_StorylinePopup>()->buttonOK->gameObject());
    RunSeconds(1);
    EXPECT_FALSE(Shown(panel->buttonClaim));
}

// Tuning whose prize names no item offers no claim (one log line), and the counters wait.
TEST_F(StampPanelTest, APrizeNamingNoItemOffersNoClaim) {
    RemoteSettingsDataContainer published;
    // One tick after the build's date, so that the published settings are newer than the build.
    published.timeStamp = eng::DateTime(GameVars::GetBuildDateTime().Ticks() + 1, eng::DateTimeKind::Utc).ToBinary();
    // Both sets get the same values, so the result does not depend on which one the player is
    // given.
    published.remoteSettingsA = published.remoteSettingsB = RemoteSettings::Settings();
    published.remoteSettingsA.stampCollectionDef.prize = published.remoteSettingsB.stampCollectionDef.prize = "no_item";
    ASSERT_TRUE(RemoteSettings::AcceptTitleDataContainer(eng::json::ToJson(published)));
    ASSERT_NE(Open(1), nullptr);
    SetCounts(10, 5, 2);
    // Clears the log first, so the line found below must come from showing this panel.
    eng::Log::ClearRecent();
    auto* panel = Panel();
    EXPECT_FALSE(Shown(panel->buttonClaim));
    EXPECT_TRUE(eng::Log::Contains("the prize 'no_item' names no inventory item"));
    // Even a direct call must not spend the counters when the prize cannot be granted; 10, 5 and 2
    // stay for a later claim.
    panel->ClaimPressed();
    Settle();
    EXPECT_EQ(GameVars::saveState.stampAwardCollection.typeNums, (std::vector<int>{10, 5, 2}));
}

}  // namespace
