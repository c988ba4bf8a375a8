/*
 * Checks the inventory panels of the three timed challenges, from what they show to what a claim
 * pays. The panels read the challenge slots in the saved game, so a test prepares a slot, opens
 * the screen or refreshes a panel, and looks at which part is visible. Claims go through the
 * simulated backend, where the player's items are counted before and after. Rewards are granted
 * asynchronously, so those tests run the world until the popup appears.
 */
#include "progression/Inventory_Challenge.h"

#include <gtest/gtest.h>

#include <set>

#include "progression/ChallengesDB.h"
#include "progression/ChallengesSys.h"
#include "progression/SingleTimedChallenge.h"
#include "progression/UI_StorylinePopup.h"
#include "progression/scenes/CollectionPanelsContent.h"
#include "tests/economy/InventoryTestWorld.h"
#include "tests/support/RunData.h"

namespace {

using State = SingleTimedChallengeState;

class Inventory_ChallengeTest : public InventoryTestWorld {
protected:
    std::vector<Inventory_Challenge*> Open1() {
        Open(1);
        return Panels<Inventory_Challenge>();
    }
    static SingleTimedChallenge& Slot(int i) { return GameVars::saveState.timedChallenges[static_cast<size_t>(i)]; }
    // Tests visibility in the whole hierarchy, so a part under a hidden parent counts as not
    // shown, and neither does a missing one.
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }
    // Sums the remaining uses held by the backend, not by the local save, so it shows what was
    // really granted. An entry without a use count adds 0.
    int Owned(const std::string& id) {
        int n = 0;
        for (const auto& i : backend->Inventory(player)) n += i.ItemId == id ? i.RemainingUses.value_or(0) : 0;
        return n;
    }
};

TEST_F(Inventory_ChallengeTest, ThreeSizedPanelsOnePerStateWithTheirObjective) {
    ChallengesSys::ClearAndInitAllInitialChallenges();
    auto panels = Open1();
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_EQ(panels[0]->textChallengeSize->text, "SHORT");
    EXPECT_EQ(panels[1]->textChallengeSize->text, "MEDIUM");
    EXPECT_EQ(panels[2]->textChallengeSize->text, "LONG");
    for (auto* p : panels) EXPECT_TRUE(Shown(p->panelFirstTime));
    struct Case {
        int current, target;
        float fill;
        State shown;
    };
    // The bar is held between 0 and 1 while the text shows the raw numbers: -2 of 10 reads "-2 /
    // 10" with an empty bar. A target of 0 counts as completed, with the bar at 0.
    for (const Case& c : {Case{3, 10, 0.3f, State::Active}, Case{-2, 10, 0, State::Active},
                          Case{12, 10, 1, State::Completed}, Case{0, 0, 0, State::Completed}}) {
        ChallengesSys::SetNewChallenge(0);
        Slot(0).challengeAmt = c.target;
        Slot(0).currentAmount = c.current;
        // The slot was changed behind the panel's back, so the panel has to read it again.
        panels[0]->InitChallenge();
        EXPECT_EQ(panels[0]->objectiveNumberText->text, std::to_string(c.current) + " / " + std::to_string(c.target));
        EXPECT_NEAR(panels[0]->fillBarImage->fillAmount(), c.fill, 1e-5);
        EXPECT_EQ(Shown(panels[0]->panelCompleted), c.shown == State::Completed);
        EXPECT_EQ(Shown(panels[0]->panelObjective), c.shown == State::Active);
    }
}

TEST_F(Inventory_ChallengeTest, RenewingTheLongSlotDrawsALongChallengeAndAnActiveOneIsKept) {
    ChallengesSys::ClearAndInitAllInitialChallenges();
    auto panels = Open1();
    ASSERT_EQ(panels.size(), 3u);
    std::set<int> longSeconds;
    // The definitions give minutes and a slot stores seconds, so the set is converted before the
    // comparison.
    for (const auto& def : ChallengesDB::Get()->challenge_defs_long) longSeconds.insert(def.timeMinutes * 60);
    panels[2]->NewChallengePressed();
    EXPECT_EQ(Slot(2).state, State::Active);
    EXPECT_TRUE(longSeconds.count(static_cast<int>(Slot(2).timeNeededInSeconds)));
    // The statistics count from 1 and the slots from 0, so slot 2 adds to the third counter.
    EXPECT_EQ(GameVars::saveState.stats.challenge_starts_3, 1);
    EXPECT_TRUE(Shown(panels[2]->panelObjective));
    // A copy, not a reference, so that the second press is compared with the values from before
    // it.
    const SingleTimedChallenge before = Slot(2);
    panels[2]->NewChallengePressed();
    EXPECT_EQ(GameVars::saveState.stats.challenge_starts_3, 1) << "an active challenge is not replaced";
    EXPECT_EQ(Slot(2).timeNeededInSeconds, before.timeNeededInSeconds);
}

TEST_F(Inventory_ChallengeTest, AClaimPaysOnceIsSavedAtOnceAndLeadsToANewChallenge) {
    ChallengesSys::ClearAndInitAllInitialChallenges();
    ChallengesSys::SetNewChallenge(1);
    // The target is met before the screen opens, so the panel comes up as completed.
    Slot(1).currentAmount = Slot(1).challengeAmt;
    const std::string reward = Slot(1).rewardInventoryItemID;
    auto panels = Open1();
    ASSERT_EQ(panels.size(), 3u);
    auto* panel = panels[1];
    ASSERT_TRUE(Shown(panel->panelCompleted));
    // Taken before the claim, because the check is on the increase and not on the total.
    const int owned = Owned(reward);
    panel->ClaimPressed();
    EXPECT_FALSE(panel->claimButton->gameObject()->activeSelf()) << "hidden at once";
    // Calls the handler directly although the button is hidden, as a second tap in the same frame
    // could. It must neither pay nor count again.
    panel->ClaimPressed();
    SaveState_GameVars saved;
    // The file is read before the world runs on, so the claimed state must have been written
    // during the press itself.
    ASSERT_TRUE(ReadSaveFile(dataDir, saved));
    EXPECT_EQ(saved.timedChallenges.at(1).state, State::Claimed) << "saved before the grant";
    EXPECT_EQ(GameVars::saveState.stats.challenge_wins_2, 1);
    Settle();
    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_StorylinePopup>() != nullptr; }, 120));
    EXPECT_EQ(Owned(reward), owned + 1) << "one grant";
    eng::FindObjectOfType<UI_StorylinePopup>()->CloseIt();
    // The switch to the new challenge part comes after the popup has closed, and a few frames are
    // given for it.
    RunFrames(3);
    EXPECT_TRUE(Shown(panel->panelGetNewChallenge));
    EXPECT_FALSE(Shown(panel->panelCompleted));
}

// The grant is carried out but its reply never arrives: the writer resends under the same request,
// so the reward is there once and the claim stands.
TEST_F(Inventory_ChallengeTest, AClaimWhoseGrantReplyIsLostPaysOnce) {
    ChallengesSys::ClearAndInitAllInitialChallenges();
    ChallengesSys::SetNewChallenge(0);
    Slot(0).currentAmount = Slot(0).challengeAmt;
    const std::string reward = Slot(0).rewardInventoryItemID;
    auto panels = Open1();
    ASSERT_EQ(panels.size(), 3u);
    const int owned = Owned(reward);
    // The fault is set before the claim, so that it meets this claim's grant request.
    backend->InjectFault(SystemConsts::playfabcloudscript_GrantItems, svc::backend::Fault::ReplyLost());
    panels[0]->ClaimPressed();
    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_StorylinePopup>() != nullptr; }, 120));
    // The extra time lets any late resend reach the backend, so a double payment would show up in
    // the count.
    RunSeconds(20);
    Settle();
    EXPECT_EQ(Owned(reward), owned + 1);
    EXPECT_EQ(Slot(0).state, State::Claimed);
}

}  // namespace
