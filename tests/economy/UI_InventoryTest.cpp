/*
 * Opens the inventory screen against a test backend and reads back which panels each of its four
 * tabs builds. A test first prepares the backend, the saved state or a fault, then opens the
 * screen, and finally inspects panel kinds and texts. Faults go in before the opening because the
 * opening itself sends the requests. Holding an answer back lets a test look at the screen between
 * request and reply, and rebuild it meanwhile.
 */
#include "economy/UI_Inventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "backend/SystemConsts.h"
#include "economy/Inventory_Consumable.h"
#include "economy/Inventory_DailyBonus.h"
#include "economy/Inventory_NextSpecialEvent.h"
#include "foundation/core/KXUtils.h"
#include "progression/GameEventDef.h"
#include "economy/Inventory_Scratchcard.h"
#include "economy/scenes/InventoryContent.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/TabButtoner.h"
#include "progression/scenes/CollectionPanelsContent.h"
#include "foundation/state/RemoteSettings.h"
#include "tests/economy/InventoryTestWorld.h"

namespace {

namespace sb = svc::backend;

// Adds nothing of its own; the helpers for opening the screen and collecting panels are inherited.
class UI_InventoryTest : public InventoryTestWorld {};

TEST_F(UI_InventoryTest, TabZeroListsDailyBonusScratchcardsThenOnePanelPerChestKind) {
    // Three separate grants of the same chest have to end up as one panel reading x3, not as three
    // panels.
    backend->GrantItem(player, "chest_small");
    backend->GrantItem(player, "chest_small");
    backend->GrantItem(player, "chest_small");
    ASSERT_NE(Open(0), nullptr);
    // Guards the two indexed reads below.
    ASSERT_GE(Kinds().size(), 3u);
    EXPECT_EQ(Kinds()[0], "DailyBonus");
    EXPECT_EQ(Kinds()[1], "ScratchcardPanel");
    auto scratch = Panels<Inventory_Scratchcard>();
    ASSERT_EQ(scratch.size(), 1u);
    // No card was granted, so the scratchcard panel is listed even when the player has none.
    EXPECT_EQ(scratch[0]->amountText->text, "x0");
    auto chests = Panels<Inventory_Consumable>();
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_EQ(chests[0]->multiplierText->text, "x3");
    EXPECT_EQ(chests[0]->titleText->text, "Small Chest");
}

TEST_F(UI_InventoryTest, UsesAreCountedFromTheDownloadedInstancesAndBadCountsAreNone) {
    ASSERT_NE(Open(0), nullptr);
    auto* screen = Screen();
    sb::GetUserInventoryResult result;
    auto instance = [](std::string id, std::string cls, std::optional<int> uses, std::string instanceID) {
        sb::ItemInstance i;
        i.ItemId = std::move(id);
        i.ItemClass = std::move(cls);
        i.RemainingUses = uses;
        i.ItemInstanceId = std::move(instanceID);
        return i;
    };
    // The small chests add up, 2 + 1 = 3, and the panel keeps the ID of the first instance. An
    // unset count and -4 both count as no uses. chest.unknown gets no chest panel in spite of its
    // 3 uses. The two scratchcard classes feed separate amounts on one panel: 2 gives x2, and -1
    // gives x0.
    result.Inventory = {instance("chest_small", "consumable", 2, "first"),
                        instance("chest_small", "consumable", 1, "second"),
                        instance("chest_medium", "consumable", std::nullopt, "unset"),
                        instance("chest_large", "consumable", -4, "negative"),
                        instance("chest.unknown", "consumable", 3, "undefined"),
                        instance("scratchcard.standard", "scratchcard", 2, "s"),
                        instance("scratchcard.premium", "scratchcard_premium", -1, "p")};
    // Rebuilds the tab, then hands it the prepared answer directly. No frame runs before the
    // checks, so they see what this answer produced.
    screen->ShowTab(0);
    screen->AddConsumables_Success(result);
    auto chests = Panels<Inventory_Consumable>();
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_EQ(chests[0]->multiplierText->text, "x3");
    EXPECT_EQ(chests[0]->playfabInstanceID, "first");
    EXPECT_EQ(Panels<Inventory_ConsumableNotAvailable>().size(), 3u);
    auto scratch = Panels<Inventory_Scratchcard>();
    ASSERT_FALSE(scratch.empty());
    EXPECT_EQ(scratch.back()->amountText->text, "x2");
    EXPECT_EQ(scratch.back()->premiumAmountText->text, "x0");
}

TEST_F(UI_InventoryTest, AFailedDownloadLeavesTheDailyBonusOnlyWithTheSpinnerHidden) {
    // The fault stays on for each request, so a repeated download cannot succeed and add panels.
    backend->InjectFault("GetUserInventory", Fault::Http(400), kAlways);
    ASSERT_NE(Open(0), nullptr);
    EXPECT_EQ(Kinds(), std::vector<std::string>{"DailyBonus"});
    // Clickable tabs show that the failure path also ends the waiting state; otherwise the player
    // could not leave this tab.
    for (auto* tab : TabButtoner::GroupTabs(Screen()->tabGroupIndex)) EXPECT_TRUE(tab->isClickable);
}

TEST_F(UI_InventoryTest, AnAnswerForAListSinceRebuiltAddsNothing) {
    // Holds one request only. The rebuild below sends another, which is answered at once.
    backend->InjectFault("GetUserInventory", Fault::Hold(), 1);
    ASSERT_NE(Open(0), nullptr);
    EXPECT_EQ(backend->HeldCount("GetUserInventory"), 1);
    Screen()->OnChange();  // a rebuild while the first download is out
    Settle();
    backend->ReleaseHeld("GetUserInventory");
    Settle();
    // If the late answer were still applied, its panels would join those of the rebuilt list and
    // these counts would be 2.
    EXPECT_EQ(Panels<Inventory_Scratchcard>().size(), 1u);
    EXPECT_EQ(Panels<Inventory_DailyBonus>().size(), 1u);
}

TEST_F(UI_InventoryTest, ASavedTabOutsideTheFourShowsTabZero) {
    // One below the first tab, the first number past the last tab, and one far outside.
    for (int saved : {-1, 4, 99}) {
        SCOPED_TRACE(saved);
        ASSERT_NE(Open(saved), nullptr);
        EXPECT_EQ(UI_Inventory::CurrentTab(), 0);
        // Coming back from the purchasing overlay is a second path that picks a tab, and it must
        // not bring the bad number back.
        Screen()->OverlayPopped(SystemConsts::scene_purchasing_overlay);
        EXPECT_EQ(UI_Inventory::CurrentTab(), 0);
    }
}

TEST_F(UI_InventoryTest, TheBoosterTabCreatesTheBoostersFirst) {
    // With the saved list empty, the four entries can only come from opening the tab. Each booster
    // then gets one panel.
    GameVars::saveState.boosters.list.clear();
    ASSERT_NE(Open(2), nullptr);
    EXPECT_EQ(GameVars::saveState.boosters.list.size(), 4u);
    EXPECT_EQ(Screen()->allGeneratedItems.size(), 4u);
}

TEST_F(UI_InventoryTest, TheRateMePanelWaitsForEnoughGamesAndGoesOnceRated) {
    const int needed = RemoteSettings::Settings().num_games_before_ratebox;
    struct Case {
        int games;
        bool rated;
        bool listed;
    };
    // With a limit of 5, for example: 4 games list no panel, 5 games list it, and 5 games with the
    // app already rated drop it again.
    for (const Case& c :
         {Case{needed - 1, false, needed - 1 >= needed}, Case{needed, false, true}, Case{needed, true, false}}) {
        GameVars::saveState.progress.numGamesPlayed = c.games;
        GameVars::saveState.rateApp.beenRated = c.rated;
        ASSERT_NE(Open(3), nullptr);
        const auto kinds = Kinds();
        EXPECT_EQ(std::find(kinds.begin(), kinds.end(), "RateMe") != kinds.end(), c.listed) << c.games << c.rated;
        // The last panel is the same in each case, so the rating panel comes and goes ahead of it.
        EXPECT_EQ(kinds.back(), "FacebookChat");
    }
}

TEST_F(UI_InventoryTest, NothingIsBuiltBeforeTheGameEventAnswerEvenAFailedOne) {
    GameVars::saveState.ftue.steps[0] = true;
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        // Both passes must start alike. The step is unset so that its setting can be observed, and
        // the last request time is cleared so that the first pass does not affect the second.
        GameVars::saveState.ftue.steps[static_cast<size_t>(FTUE_step::BINGO_BOX)] = false;
        PlayFabHelper::GetActiveGameEventLastTime.reset();
        backend->InjectFault(SystemConsts::playfabcloudscript_Client_TestGameEvent, Fault::Hold(), 1);
        GameVars::saveState.menuState.tab_inventory = 2;
        ScreenTransfer::hasComeFromUI = true;
        ASSERT_TRUE(OpenScreen(SystemConsts::scene_bingo_box));
        // Ten frames give the screen time to build something if it did not wait for the held
        // answer.
        RunFrames(10);
        ASSERT_NE(Screen(), nullptr);
        EXPECT_TRUE(Screen()->allGeneratedItems.empty());
        EXPECT_FALSE(GameVars::saveState.ftue.steps[static_cast<size_t>(FTUE_step::BINGO_BOX)]);
        if (fails) {
            // Puts a script error in place before the held request is let go, so the second pass
            // ends in a failure instead of an answer.
            backend->ClearFaults();
            backend->InjectFault(SystemConsts::playfabcloudscript_Client_TestGameEvent, Fault::ScriptError("down"), 1);
        }
        backend->ReleaseHeld();
        Settle();
        // Success and failure have to lead to the same place: the saved tab is shown, its four
        // boosters are built and the step is marked as done.
        EXPECT_EQ(UI_Inventory::CurrentTab(), 2);
        EXPECT_EQ(Screen()->allGeneratedItems.size(), 4u);
        EXPECT_TRUE(GameVars::saveState.ftue.steps[static_cast<size_t>(FTUE_step::BINGO_BOX)]);
    }
}

TEST_F(UI_InventoryTest, WithoutNavigationTheCatalogIsDownloadedFirst) {
    // An empty catalog together with the flag for having come from another screen switched off
    // makes the screen fetch the catalog itself.
    CatalogSys::ClearCatalog();
    GameVars::saveState.menuState.tab_inventory = 3;
    ScreenTransfer::hasComeFromUI = false;
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_bingo_box));
    // Waits for the first panel rather than for the catalog, so the next check shows that the
    // catalog was there by the time panels were built.
    ASSERT_TRUE(RunUntil([] { return Screen() && !Screen()->allGeneratedItems.empty(); }, 120));
    EXPECT_TRUE(CatalogSys::IsCatalogAvailable());
}

TEST_F(UI_InventoryTest, TabOneListsTheStampsTheRunningEventTheNextEventAndEachChallenge) {
    // The seed runs an event every week: this backend runs none.
    backend->SetTitleData("ServerGameEventData", R"({"events":[]})");
    ASSERT_NE(Open(1), nullptr);
    const size_t challenges = GameVars::saveState.timedChallenges.size();
    // One stamp panel plus one for each timed challenge. The number of challenges is read from the
    // state, not assumed.
    EXPECT_EQ(Kinds().size(), 1 + challenges) << "no event running, none announced";
    EXPECT_EQ(Kinds().front(), "StampAwardCollection");

    auto& ev = GameVars::saveState.currentGameEvent;
    GameEventDef running;
    running.uniqueID = "event.1";
    running.title = "Beach Party";
    const int64_t now = KXUtils::ToEpoch(GameVars::GetServerDateTimeNow());
    // Starts before the server's present time and ends after it, which makes the event a running
    // one.
    running.startTimeUnix = now - 1000;
    running.endTimeUnix = now + 3600000;
    running.playableUntilTimeUnix = now + 3600000;
    ev.InitEvent(running);
    // The copy keeps the title, so the text expected below names the same party with the new start
    // date.
    GameEventDef next = running;
    next.uniqueID = "event.2";
    next.startTimeUnix = KXUtils::ToEpoch(eng::DateTime(2026, 7, 4, eng::DateTimeKind::Utc));
    ev.SetNextEvent(next);
    Screen()->ShowTab(1);
    // Stamps, the running event and the next event make three, with the challenges on top.
    ASSERT_EQ(Kinds().size(), 3 + challenges);
    EXPECT_EQ(Kinds()[1], "GameEvent");
    auto nextPanel = Panels<Inventory_NextSpecialEvent>();
    ASSERT_EQ(nextPanel.size(), 1u);
    EXPECT_EQ(nextPanel[0]->infoText->text, "Beach Party starts on Saturday, July 4, 2026");

    // Server data: a start time past the calendar shows nothing, with one log line.
    next.startTimeUnix = INT64_MAX;
    ev.SetNextEvent(next);
    // Empties the log so that the count below covers this one rebuild.
    eng::Log::ClearRecent();
    Screen()->ShowTab(1);
    // The panel itself stays in the list; only its text is blank.
    EXPECT_EQ(Panels<Inventory_NextSpecialEvent>().at(0)->infoText->text, "");
    EXPECT_EQ(eng::Log::Count("out of range"), 1);
}

}  // namespace
