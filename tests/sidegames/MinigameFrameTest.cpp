/*
 * Checks the rules around paying for a play, using the balloon cannon's screen as the example: one
 * payment per play, no play without a confirmed payment, and what is reported and saved on
 * leaving. Tests inject faults into the backend's spend call, press Play through the hit test and
 * then compare the server's balance, the number of balloons and canPressButton. A held fault keeps
 * the request open so that the state between press and answer can be examined. Settle and a few
 * frames then let the answer reach the screen.
 */
#include <gtest/gtest.h>

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/Buttoner.h"
#include "tests/sidegames/FunfairTestWorld.h"

namespace {

using Fault = svc::backend::Fault;

class MinigameFrameTest : public BalloonCannonWorld {};

}  // namespace

TEST_F(MinigameFrameTest, TwoPressesBeforeTheAnswerPayOnePlay) {
    // The fault applies to every call, so a second spend would be held as well and show up in the
    // count.
    backend->InjectFault("Client_TrySpendCurrency", Fault::Hold(), kAlways);
    ASSERT_TRUE(Press("Play"));
    RunFrames(2);
    Press("Play");
    // Calls the handler directly as well, so the controller itself must turn the press down even
    // if the button lets it through.
    Cannon()->PlayPressed();
    RunFrames(2);
    EXPECT_EQ(backend->HeldCount("Client_TrySpendCurrency"), 1);
    // The fault goes before the release, so nothing sent afterwards is held again.
    backend->ClearFaults();
    backend->ReleaseHeld();
    Settle();
    RunFrames(2);
    // The player starts with 10 tokens and one play costs 1.
    EXPECT_EQ(ServerTokens(), 9);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::FunFairTokens), 9) << "the answer sets the mirror";
    EXPECT_EQ(Balloons().size(), static_cast<size_t>(Cannon()->numBalloons)) << "one cloud for the one play";
    EXPECT_TRUE(Cannon()->canPressButton);
}

// A spend that fails in any way starts no play and leaves Play working.
TEST_F(MinigameFrameTest, ARefusedOrLostSpendStartsNothingAndPlayWorksAgain) {
    // One way for a spend to fail. Without a fault, the server's balance alone causes the refusal.
    struct Case {
        const char* what;
        std::optional<Fault> fault;
        int serverBalance;
        int chargedTo;  // the backend's balance afterwards
    };
    // In the last case the backend takes the token, 10 to 9, but the screen never hears of it and
    // must still start no play.
    const Case cases[] = {
        {"not enough tokens on the server", std::nullopt, 0, 0},
        {"a script error", Fault::ScriptError("boom"), 10, 10},
        {"the connection lost (HTTP 400)", Fault::ConnectionLost(), 10, 10},
        {"the reply lost after the backend charged", Fault::ReplyLost(), 10, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the server's balance changes. The local mirror is not set here, so in the first
        // case the refusal has to come from the server.
        backend->SetBalance(player, "FF", c.serverBalance);
        if (c.fault) backend->InjectFault("Client_TrySpendCurrency", *c.fault);
        RunSeconds(1);  // the last press's click animation is over
        PayAPlay();
        EXPECT_TRUE(Balloons().empty()) << "no cloud";
        EXPECT_TRUE(Cannon()->canPressButton);
        EXPECT_EQ(Cannon()->session_numplays, 0);
        EXPECT_EQ(ServerTokens(), c.chargedTo);
        // A fault left over would spoil the next case.
        backend->ClearFaults();
    }
}

TEST_F(MinigameFrameTest, ATransportFailureAnswersNoCloudResult) {
    backend->InjectFault("Client_TrySpendCurrency", Fault::ConnectionLost());
    std::string error;
    // The callback writes to a local variable, so the answer must arrive, through Settle, before
    // the test returns.
    CurrencySys::TrySpendCurrencyServer(CurrencyType::FunFairTokens, 1,
                                        [&error](const TrySpendCurrencyServerResult& r) { error = r.error; });
    Settle();
    RunFrames(2);
    EXPECT_EQ(error, "LOCAL no cloud result");
}

TEST_F(MinigameFrameTest, ACostOfZeroShowsZeroAndIsStillSpentOnTheServer) {
    // The cost is changed before the screen is opened again, because the button's text is built
    // from it on opening.
    PublishedTuning().costs_balloon_cannon = 0;
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_minigame_balloon_cannon));
    RunSeconds(1);
    EXPECT_EQ(Cannon()->buttonText->text, "0 PLAY");
    // Holding the request shows that it was sent at all. A free play started locally would leave
    // the held count at 0.
    backend->InjectFault("Client_TrySpendCurrency", Fault::Hold());
    ASSERT_TRUE(Press("Play"));
    RunFrames(2);
    EXPECT_EQ(backend->HeldCount("Client_TrySpendCurrency"), 1) << "the spend is made all the same";
    backend->ReleaseHeld();
    Settle();
    RunFrames(2);
    EXPECT_EQ(Balloons().size(), static_cast<size_t>(Cannon()->numBalloons));
}

TEST_F(MinigameFrameTest, ANegativeCostIsRefusedByTheBackendAndStartsNoPlay) {
    // Subtracting -5 from 10 would raise the balance to 15, so an unchanged 10 shows that the
    // spend was refused.
    PublishedTuning().costs_balloon_cannon = -5;
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_minigame_balloon_cannon));
    RunSeconds(1);
    PayAPlay();
    EXPECT_TRUE(Balloons().empty());
    EXPECT_EQ(ServerTokens(), 10) << "nothing paid out either";
    EXPECT_TRUE(Cannon()->canPressButton);
}

TEST_F(MinigameFrameTest, TheReportCountsDistinctKindsOfPrize) {
    auto* cannon = Cannon();
    LootBoxWinDef coins;
    coins.itemDef.currencyType = CurrencyType::Coins;
    coins.winAmount = 20;
    LootBoxWinDef chest;
    chest.itemDef.type = LootBoxItemType::InventoryItem;
    chest.itemDef.inventoryItemDefID = "chest.gold";
    chest.winAmount = 1;
    cannon->_lootBoxItemRewardCollection.Add(coins.GetRewardResult());
    // The same prize again: three entries in the collection, but only two kinds.
    cannon->_lootBoxItemRewardCollection.Add(coins.GetRewardResult());
    cannon->_lootBoxItemRewardCollection.Add(chest.GetRewardResult());
    cannon->session_numplays = 4;
    cannon->session_numWins = 3;
    const auto report = cannon->LevelOverEvent();
    EXPECT_EQ(report.minigame_mode, "BalloonCannon");
    EXPECT_EQ(report.minigame_num_plays, 4);
    EXPECT_EQ(report.minigame_num_wins, 3);
    // Losses are not worked out from the other two numbers: 4 plays and 3 wins still report 0.
    EXPECT_EQ(report.minigame_num_losses, 0);
    EXPECT_EQ(report.minigame_num_items_won, 2) << "coins twice are one kind";
}

TEST_F(MinigameFrameTest, LeavingAddsThePlaysToTheStatisticAndSavesRemotely) {
    // A value other than zero tells adding from overwriting: 5 + 3 = 8, where overwriting would
    // leave 3.
    GameVars::saveState.stats.minigame_ballooncannon_numgames = 5;
    Cannon()->session_numplays = 3;
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_funfair_hub));
    Settle(120);
    EXPECT_EQ(GameVars::saveState.stats.minigame_ballooncannon_numgames, 8);
    const auto remote = backend->PlayerData(player, "SaveState");
    ASSERT_TRUE(remote.has_value()) << "saved on the backend";
    // Searches the saved JSON as text, so the match depends on there being no space after the
    // colon.
    EXPECT_NE(remote->find("\"minigame_ballooncannon_numgames\":8"), std::string::npos);
}
