/*
 * Runs the Superdrop screen in a simulated world and checks its round from deal to payout.
 * MoneySpent releases a token, a landing reaches BallInSlot, and an award routine shows the popup
 * and deals again after timed waits. Many tests skip the physics and call these steps directly,
 * while one plays two hundred real drops. Others cover the camera, server tables and the automatic
 * simulation, which counts landings instead of paying them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "economy/ConsumableAwardCard.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "sidegames/SuperdropController.h"
#include "sidegames/UI_Minigame_GenericWinPopup.h"
#include "tests/sidegames/FunfairTestWorld.h"

namespace {

using Fault = svc::backend::Fault;

class SuperdropControllerTest : public FunfairTestWorld {
protected:
    // The base world has to be up before the screen can open. The fixture then waits for the
    // background scene and runs one more second, so that each test starts from a settled board.
    void SetUp() override {
        FunfairTestWorld::SetUp();
        ASSERT_TRUE(OpenScreen(SystemConsts::scene_minigame_superdrop));
        RunUntil([] { return Game() && Game()->backgroundScene; }, 120);
        RunSeconds(1);
        ASSERT_NE(Game(), nullptr);
    }
    // Looked up afresh at each call, so it gives null once the screen has gone; a pointer kept by
    // a test would not.
    static SuperdropController* Game() { return eng::FindObjectOfType<SuperdropController>(); }
    // at() throws on an index outside the board instead of reading past the end.
    static Superdrop_Slot* Slot(int i) { return Game()->slots.at(static_cast<size_t>(i)).Get(); }
};

}  // namespace

TEST_F(SuperdropControllerTest, ADealPutsItemIInSlotIWithFreshAmountsAllSlotsOpen) {
    auto* game = Game();
    const auto& items = game->rewardLootBox.Get()->GetItems();
    // Slot i takes item i, so the table needs at least as many items as there are slots.
    ASSERT_GE(items.size(), game->slots.size());
    bool amountsChanged = false;
    int firstAmount = -1;
    for (int deal = 0; deal < 8; ++deal) {
        game->ResetGame();
        RunFrames(1);
        EXPECT_EQ(game->state, SuperdropController::State::PrePlay);
        for (size_t i = 0; i < game->slots.size(); ++i) {
            auto* slot = Slot(static_cast<int>(i));
            EXPECT_TRUE(slot->isActive);
            EXPECT_EQ(slot->lootBoxWinDef.itemDef.id, items[i].id);
            ASSERT_NE(slot->card.Get(), nullptr);
            EXPECT_EQ(slot->card->lootBoxWinDef.itemDef.id, items[i].id);
        }
        // The first item's amount is drawn from a range at every deal.
        const int amount = Slot(0)->lootBoxWinDef.winAmount;
        // Only neighbouring deals are compared, and -1 means there is no earlier one. Eight deals
        // give seven chances to see a change, since two draws from a range may well be equal.
        if (firstAmount >= 0 && amount != firstAmount) amountsChanged = true;
        firstAmount = amount;
    }
    EXPECT_TRUE(items[0].useRange);
    EXPECT_TRUE(amountsChanged);
}

TEST_F(SuperdropControllerTest, ABalanceBelowTheCostMakesNoServerCall) {
    CurrencySys::SetCurrencyLocal(CurrencyType::FunFairTokens, 0);
    // Holding the call makes any attempt visible: a request sent in spite of the empty balance
    // would stay in the held count.
    backend->InjectFault("Client_TrySpendCurrency", Fault::Hold(), kAlways);
    ASSERT_TRUE(Press("Play"));
    RunFrames(2);
    EXPECT_EQ(backend->HeldCount("Client_TrySpendCurrency"), 0);
    EXPECT_EQ(Game()->state, SuperdropController::State::PrePlay);
    EXPECT_TRUE(Game()->canPressBuyButtons);
}

TEST_F(SuperdropControllerTest, ALandingPaysItsSlotOnceClosesEverySlotThenShowsThePopupAndDealsAgain) {
    auto* game = Game();
    // The popup is due after 0.5 seconds and the new deal after 0.5 + 1 + 1 = 2.5 seconds. The
    // runs below stop just before and just after each of them, at 0.45, 0.55, 2.45 and 2.65
    // seconds.
    game->postRewardWaitTime1 = 0.5f;
    game->postRewardWaitTime2 = 1;
    game->postRewardWaitTime3 = 1;
    // Copied by value, because the new deal at the end of the round replaces the prizes.
    const LootBoxWinDef prize = game->winDefs.at(1);
    game->BallInSlot(Slot(1));
    EXPECT_EQ(game->session_numGamesPlayed, 1);
    EXPECT_EQ(game->session_numWins, 1);
    ASSERT_EQ(game->_lootBoxItemRewardCollection.items.size(), 1u);
    EXPECT_EQ(game->_lootBoxItemRewardCollection.items[0].type, prize.GetRewardResult().type);
    for (auto& slot : game->slots) EXPECT_FALSE(slot->isActive);
    // A second object in another slot finds it closed.
    auto* token = eng::Instantiate(game->tokenPrefab);
    // The trigger is called by hand, so the test doesn't need the token to fall into the slot.
    Slot(2)->OnTriggerEnter2D(token->GetComponent<eng::Collider2D>());
    EXPECT_EQ(game->session_numWins, 1);
    eng::Destroy(token);

    RunSeconds(0.45f);
    EXPECT_EQ(eng::FindObjectOfType<UI_Minigame_GenericWinPopup>(), nullptr);
    RunSeconds(0.1f);
    EXPECT_NE(eng::FindObjectOfType<UI_Minigame_GenericWinPopup>(), nullptr);
    EXPECT_EQ(game->state, SuperdropController::State::PostPlay);
    RunSeconds(1.9f);
    EXPECT_EQ(game->state, SuperdropController::State::PostPlay);
    RunSeconds(0.2f);
    EXPECT_EQ(game->state, SuperdropController::State::PrePlay);
    EXPECT_TRUE(Slot(0)->isActive);
}

TEST_F(SuperdropControllerTest, TheAwardRoutineStopsWithTheScreen) {
    Game()->BallInSlot(Slot(0));
    // The screen changes straight after the landing, while the award routine is still waiting. The
    // seconds that follow would let a surviving routine run on.
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_funfair_hub));
    RunSeconds(5);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(GameVars::saveState.stats.minigame_superdrop_numgames, 1) << "the landing counted as the screen went";
}

TEST_F(SuperdropControllerTest, TheReportIsTheSuperDrops) {
    // The counters are set directly; two plays with two wins must be reported as no losses.
    Game()->session_numGamesPlayed = 2;
    Game()->session_numWins = 2;
    const auto report = Game()->LevelOverEvent();
    EXPECT_EQ(report.minigame_mode, "SuperDrop");
    EXPECT_EQ(report.minigame_num_plays, 2);
    EXPECT_EQ(report.minigame_num_losses, 0);
}

TEST_F(SuperdropControllerTest, TheCameraFollowsTheTokenBetweenTheMarkers) {
    auto* game = Game();
    // This creates the token the camera follows, without going through the purchase.
    game->MoneySpent();
    auto* token = game->token.Get();
    ASSERT_NE(token, nullptr);
    // At the top marker the camera belongs at camPos1 with the smallest field of view, and at the
    // bottom marker at camPos2 with the largest.
    const struct {
        float y;
        eng::Vector3 pos;
        float fov;
    } cases[] = {{game->zoomTopMarker->position().y, game->camPos1->position(), game->fovValueMin},
                 {game->zoomBottomMarker->position().y, game->camPos2->position(), game->fovValueMax}};
    for (const auto& c : cases) {
        token->transform()->SetPosition({0, c.y, 0});
        game->UpdateCam();
        EXPECT_NEAR((game->toCamPos - c.pos).magnitude(), 0, 1e-4f) << c.y;
        EXPECT_NEAR(game->toCamFOV, c.fov, 1e-4f) << c.y;
    }
    // Two units above the top marker the field of view runs on past its minimum, while the
    // position stays at camPos1.
    token->transform()->SetPosition({0, game->zoomTopMarker->position().y + 2, 0});
    game->UpdateCam();
    EXPECT_LT(game->toCamFOV, game->fovValueMin) << "the zoom is not clamped above the top";
    EXPECT_NEAR((game->toCamPos - game->camPos1->position()).magnitude(), 0, 1e-4f) << "the position is";
}

TEST_F(SuperdropControllerTest, TheCameraLagMovesByFrameTimeTimesLag) {
    auto* game = Game();
    game->camFOV = 40;
    game->toCamFOV = 60;
    game->camPos = {0, 0, 0};
    game->toCamPos = {0, 10, 0};
    RunFrames(1, 0.1f);  // the frame time UpdateCamLag reads
    // The values are set again because the frame just run may already have moved the camera.
    game->camFOV = 40;
    game->toCamFOV = 60;
    game->camPos = {0, 0, 0};
    game->toCamPos = {0, 10, 0};
    // A frame of 0.1 seconds times a lag of 5 covers half the distance: 40 goes to 50 on the way
    // to 60, and 0 goes to 5 on the way to 10.
    game->UpdateCamLag(false, 5);
    EXPECT_NEAR(game->camFOV, 50, 1e-4f);
    EXPECT_NEAR(game->camPos.y, 5, 1e-4f);
}

// The authored board with the real physics: every drop reaches a slot.
TEST_F(SuperdropControllerTest, TwoHundredSeededDropsAllLandInASlot) {
    auto* game = Game();
    // Without waits a round ends soon after its landing, which keeps two hundred rounds short.
    game->postRewardWaitTime1 = game->postRewardWaitTime2 = game->postRewardWaitTime3 = 0;
    // The fixed seed starts the random sequence at the same point in each run, so a failing drop
    // can be looked at again by its traced number.
    eng::Random::InitState(1234);
    for (int drop = 0; drop < 200; ++drop) {
        SCOPED_TRACE(drop);
        const int before = game->session_numGamesPlayed;
        game->MoneySpent();
        ASSERT_TRUE(RunUntil([&] { return game->session_numGamesPlayed == before + 1; }, 20 * 60));
        // The next drop may only start once the board has been dealt again, or it would meet slots
        // that are still closed.
        ASSERT_TRUE(RunUntil([&] { return game->state == SuperdropController::State::PrePlay; }, 120));
    }
}

TEST_F(SuperdropControllerTest, ABackendTableWithTooFewPrizesForTheSlotsLeavesTheBuiltInOne) {
    auto* game = Game();
    LootBoxTypeDef* table = game->rewardLootBox.Get();
    table->innerFromServer = table->inner;
    // The server copy starts as the built-in table and is cut to two items, fewer than the slots
    // need.
    table->innerFromServer->items.resize(2);
    game->ResetGame();
    // The size of the built-in table shows that the short server table was passed over.
    EXPECT_EQ(game->winDefs.size(), table->inner.items.size());
    for (auto& slot : game->slots) EXPECT_TRUE(slot->isActive);
    // The server copy is removed so that the table object is left with its built-in items alone.
    table->innerFromServer.reset();
}

TEST_F(SuperdropControllerTest, TheSimulationCountsLandingsPerSlotAndAwardsNothing) {
    auto* game = Game();
    game->StartAutoPlay();
    game->BallInSlot(Slot(2));
    // The second landing in the same slot counts as well, because the simulation does not close
    // slots.
    game->BallInSlot(Slot(2));
    EXPECT_EQ(game->numGames, 2);
    EXPECT_EQ(game->slotWins.at(2), 2);
    EXPECT_TRUE(game->_lootBoxItemRewardCollection.items.empty());
    EXPECT_TRUE(Slot(0)->isActive) << "the slots stay open";
    RunSeconds(3);
    EXPECT_EQ(eng::FindObjectOfType<UI_Minigame_GenericWinPopup>(), nullptr);
    game->StopAutoPlay();
    // Time is put back to normal speed, whatever scale the simulation left behind.
    eng::Time::SetTimeScale(1);
}

// A chest landed in the simulation is opened on paper: its own table's prizes count as prize coins and tokens.
TEST_F(SuperdropControllerTest, TheSimulationOpensALandedChestOnPaper) {
    auto* game = Game();
    game->StartAutoPlay();
    LootBoxWinDef chest;
    chest.itemDef.type = LootBoxItemType::InventoryItem;
    chest.itemDef.id = "chest_small";
    chest.itemDef.inventoryItemDefID = "chest_small";
    chest.winAmount = 1;
    // The dealt prize is replaced, so the landing is sure to meet a chest whatever the table
    // holds.
    Slot(2)->lootBoxWinDef = chest;
    const int chestsBefore = game->chestsWon;
    game->BallInSlot(Slot(2));
    EXPECT_EQ(game->chestsWon, chestsBefore + 1);
    EXPECT_EQ(game->coinsWon, 0) << "the chest's coins are prize coins, not the slot's";
    // The small chest always holds 150 to 300 coins and 2 to 5 bingo tokens.
    EXPECT_GE(game->prizeCoinsWon, 150);
    EXPECT_LE(game->prizeCoinsWon, 300);
    EXPECT_GE(game->prizeBingoTokensWon, 2);
    EXPECT_LE(game->prizeBingoTokensWon, 5);
    // The total also counts the prize coins from the chest, while the plain figure covers the
    // slot's own coins, of which there are none here.
    EXPECT_GT(game->totalCoinsPerToken, game->coinsPerToken);
    EXPECT_TRUE(game->_lootBoxItemRewardCollection.items.empty()) << "nothing is awarded";
    game->StopAutoPlay();
    eng::Time::SetTimeScale(1);
}
