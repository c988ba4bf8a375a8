/*
 * Drives the pre-level screen and its power-up panel through button presses against a local
 * backend, and checks what the player sees, what the server holds and what is recorded. The saved
 * tab and bet level set the price, Continue asks the backend to spend it, and a paid entry leads
 * to the power-up panel or directly to the game. On the panel each draw is a further spend, and
 * Continue hands the drawn kinds on in ScreenTransfer. Saved choices have to be set before
 * opening, because the screen takes them up as it opens.
 */
#include <gtest/gtest.h>

#include "bingo/UI_PowerupItem.h"
#include "bingo/UI_PowerupsPopup.h"
#include "bingo/UI_PreLevelAndPowerups.h"
#include "bingo/UI_PreLevel_BetLevelBox.h"
#include "bingo/UI_PreLevel_GameType.h"
#include "bingo/scenes/PreLevelContent.h"
#include "bingo/scenes/PreviewModelsContent.h"
#include "economy/PowerupSys.h"
#include "foundation/ui/UI_ContinuePayButton.h"
#include "platform/ui/EventSystem.h"
#include "progression/FeaturesSys.h"
#include "progression/UI_StorylinePopup.h"
#include "tests/bingo/PreLevelTestWorld.h"

namespace {

// Small round tuning numbers keep the expected prices easy to work out by hand: entry is 10 x bet
// level x cards, and a bingo wins 5 x bet level.
class PreLevelTest : public PreLevelTestWorld {
protected:
    void SetUp() override {
        PreLevelTestWorld::SetUp();
        auto& t = Tuning();
        t.costs_island_costPerBetLevelPerCard = 10;
        t.costs_island_winPerBingo = 5;
        t.costs_island_powerupCostMultiplier = 2;
        t.pw_costStandard = 10;
        t.pw_costPremium = 3;
        // One kind per table, so that each draw is known.
        t.pw_chanceTable_Standard.powerups = {{nullptr, PowerupType::DoubleDaub, 1, 0}};
        t.pw_chanceTable_Premium.powerups = {{nullptr, PowerupType::InstantBingo, 1, 0}};
        // Follows the table changes, so that no draw prepared from the earlier tables can come up.
        PowerupSys::ClearRandPowerupCache();
        // The position is the bet-level index and the value the games it needs: index 0 is open
        // from the start, index 1 at 10 games and index 2 at 30.
        SetBetThresholds({0, 10, 30});
        FeaturesSys::SetFeatureUnlocked(PreLevelContent::kPowerupsUnlockID, true);
    }
    UI_PreLevelAndPowerups* Screen() { return eng::FindObjectOfType<UI_PreLevelAndPowerups>(true); }
    UI_PowerupsPopup* Popup() { return eng::FindObjectOfType<UI_PowerupsPopup>(true); }
    // Needs the screen to be open, since Popup() is null otherwise; at() throws for a slot that
    // does not exist.
    UI_PowerupItem* Slot(int i) { return Popup()->allGeneratedItems.at(static_cast<size_t>(i)).Get(); }
    UI_PreLevel_BetLevelBox* Box() { return eng::FindObjectOfType<UI_PreLevel_BetLevelBox>(); }
    // Two cards at bet level 3: the example entry of 60.
    void OpenTwoCardsAtBet3() {
        // 40 games pass the 30 that index 2 asks for, so the saved bet level is kept and not
        // lowered on opening.
        GameVars::saveState.progress.numGamesPlayed = 40;
        GameVars::saveState.progress.betLevelIndex = 2;
        GameVars::saveState.menuState.tab_numCardsTab = 1;
        Open(SystemConsts::scene_prelevel_and_powerups);
    }
    // An absent button gives an empty text, so a comparison fails with a message instead of
    // crashing on null.
    std::string PayText() {
        auto* pay = eng::FindObjectOfType<UI_ContinuePayButton>();
        return pay && pay->currencyText ? pay->currencyText->text : "";
    }
    // Returns once the backend has answered, so callers can check balances at once. A failed
    // ASSERT leaves only this helper, and the calling test runs on.
    void PayEntry() {
        ASSERT_TRUE(ClickButton("Button_Continue_Pay"));
        Settle();
        RunSeconds(0.6f);  // the button's click animation ends
    }
    // True only if the panel and all its parents are active, so a panel inside a hidden screen
    // does not count.
    bool PowerupsShown() { return Screen()->powerupsGO->activeInHierarchy(); }
};

TEST_F(PreLevelTest, TwoCardsAtBetThreeCostSixtyAndTheBarSaysSo) {
    OpenTwoCardsAtBet3();
    EXPECT_EQ(GameVars::saveState.bingoSettings.numCardsIndex, 1);
    EXPECT_EQ(GameVars::GetTotalCostToPlay(), 60);
    EXPECT_EQ(PayText(), "60 TO PLAY");
    auto* bet = eng::FindObjectOfType<UI_PreLevel_Bet>();
    // Bet and win are shown per card and per bingo: 10 x 3 = 30 and 5 x 3 = 15, while the price to
    // play also multiplies by the two cards.
    EXPECT_EQ(bet->textBetAmt_BingoTokens->text, "30");
    EXPECT_EQ(bet->textWinAmt->text, "15");
    EXPECT_EQ(Screen()->cardsPlayed->titleText->text, "Play Two Cards");

    // Another tab rewrites the price on the next frame.
    ASSERT_TRUE(ClickButton("Tab2"));
    RunFrames(1);
    EXPECT_EQ(GameVars::saveState.menuState.tab_numCardsTab, 2);
    EXPECT_EQ(PayText(), "120 TO PLAY");
    EXPECT_EQ(Screen()->cardsPlayed->titleText->text, "Play Four Cards");
}

TEST_F(PreLevelTest, TheModesStoryNodeGivesTheTitleAndTheInfoPopup) {
    // Set before opening, because the screen picks its title from the mode.
    BingoGameplaySettings::mode = GameplayMode::ForestQuest;
    Open(SystemConsts::scene_prelevel_and_powerups);
    auto* type = eng::FindObjectOfType<UI_PreLevel_GameType>();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->titleText->text, "Forest Quest");
    ASSERT_TRUE(ClickButton("Info"));
    RunFrames(2);
    auto* popup = eng::FindObjectOfType<UI_StorylinePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textTitle->text, "Forest Quest");
    ASSERT_TRUE(eng::ui::Click(popup->buttonOK->gameObject()));
    RunSeconds(1);
    EXPECT_EQ(eng::FindObjectOfType<UI_StorylinePopup>(), nullptr);
}

TEST_F(PreLevelTest, ThePrizeLinesFollowTheBetLevel) {
    // These are factors per bet level: at bet 3 they give 2 x 3 = 6 tickets and 7 x 3 = 21 tokens,
    // and the bingo line takes the 5 per bingo from SetUp to 15.
    Tuning().lo_IslandQuest_ticketX = 2;
    Tuning().lo_IslandQuest_tokenX = 7;
    OpenTwoCardsAtBet3();
    auto* bet = eng::FindObjectOfType<UI_PreLevel_Bet>();
    EXPECT_FALSE(bet->infoPanelGO->activeSelf());
    ASSERT_TRUE(ClickButton("Prizes"));
    ASSERT_TRUE(bet->infoPanelGO->activeSelf());
    struct Line {
        const char* label;
        const char* value;
        const char* kind;
        const char* currency;
    };
    const Line atBet3[] = {{"Tickets", "6", "ticketSprite", "icon_currency_islandquest"},
                           {"Tokens", "21", "tokenSprite", "icon_currency_coins"},
                           {"Bingos", "15", "bingoSprite", "icon_currency_bingotokens"}};
    for (size_t i = 0; i < 3; ++i) {
        UI_Prelevel_InfoLine* line = bet->infoLines[i].Get();
        EXPECT_EQ(line->text1->text, atBet3[i].label);
        EXPECT_EQ(line->text2->text, atBet3[i].value) << atBet3[i].label;
        EXPECT_EQ(line->image1->sprite, atBet3[i].kind);
        EXPECT_EQ(line->image2->sprite, atBet3[i].currency);
    }
    RunSeconds(0.6f);
    ASSERT_TRUE(ClickButton("Minus"));
    RunFrames(1);
    // One bet level down, the line is recomputed as 7 x 2 = 14 without the panel being reopened.
    EXPECT_EQ(bet->infoLines[1]->text2->text, "14");
    EXPECT_EQ(bet->textBetAmt_BingoTokens->text, "20");
}

TEST_F(PreLevelTest, BetLevelsUnlockByGamesPlayed) {
    GameVars::saveState.progress.numGamesPlayed = 12;
    Open(SystemConsts::scene_prelevel_and_powerups);
    UI_PreLevel_BetLevelBox* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->buttonPlus->isInteractable);
    EXPECT_FALSE(box->buttonPlusLockedOverlayGO->activeSelf());
    EXPECT_FALSE(box->lockedOverlayGO->activeSelf());
    EXPECT_FALSE(box->buttonMinus->gameObject()->activeSelf()) << "no minus at bet level 1";

    ASSERT_TRUE(ClickButton("Plus"));
    EXPECT_EQ(GameVars::saveState.progress.betLevelIndex, 1);
    EXPECT_EQ(box->textBetLevel->text, "2");
    EXPECT_FALSE(box->buttonPlus->isInteractable) << "bet level 3 needs 30 games";
    EXPECT_TRUE(box->buttonPlusLockedOverlayGO->activeSelf());
    EXPECT_TRUE(box->buttonMinus->gameObject()->activeSelf());
    EXPECT_EQ(box->textUnlock->text, "Unlocked After 18 More Games");

    // The result of the press is not asserted; what counts is that the index stays at 1.
    ClickButton("Plus");
    EXPECT_EQ(GameVars::saveState.progress.betLevelIndex, 1) << "a greyed plus does nothing";
    ASSERT_TRUE(ClickButton("Minus"));
    EXPECT_EQ(GameVars::saveState.progress.betLevelIndex, 0);
}

TEST_F(PreLevelTest, ASavedBetLevelAboveTheUnlockedOnesIsBroughtDown) {
    GameVars::saveState.progress.numGamesPlayed = 12;
    GameVars::saveState.progress.betLevelIndex = 2;
    Open(SystemConsts::scene_prelevel_and_powerups);
    EXPECT_EQ(GameVars::saveState.progress.betLevelIndex, 1);
    EXPECT_TRUE(eng::Log::Contains("Bet level index 2 is not unlocked yet; using 1"));
    // The price follows the lowered level: 10 x bet 2 x 1 card.
    EXPECT_EQ(PayText(), "20 TO PLAY");
}

TEST_F(PreLevelTest, WithOnlyTheFirstBetLevelTheBoxIsLocked) {
    GameVars::saveState.progress.numGamesPlayed = 4;
    Open(SystemConsts::scene_prelevel_and_powerups);
    EXPECT_TRUE(Box()->lockedOverlayGO->activeSelf());
    EXPECT_EQ(Box()->lockedOverlayInfoText->text, "Unlocked After 6 More Games");
}

TEST_F(PreLevelTest, ShortOfBingoTokensOpensTheStoreAndSpendsNothing) {
    // One token below the price of 60, the nearest balance that must fail.
    SetBalance(CurrencyType::BingoTokens, "BT", 59);
    OpenTwoCardsAtBet3();
    PayEntry();
    EXPECT_TRUE(PurchaseOverlayOpen(0));
    EXPECT_EQ(ServerBalance("BT"), 59);
    EXPECT_EQ(BingoGameResultTally::amt_spent_bingotokens, 0);
    // The failed attempt has to give Continue back, or the player could not retry after buying
    // tokens.
    EXPECT_TRUE(Screen()->canPressContinue);
    EXPECT_FALSE(GameOpened());
}

TEST_F(PreLevelTest, APaidEntryIsRecordedAndOpensThePowerups) {
    SetBalance(CurrencyType::BingoTokens, "BT", 100);
    OpenTwoCardsAtBet3();
    PayEntry();
    EXPECT_EQ(ServerBalance("BT"), 40);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::BingoTokens), 40);
    EXPECT_EQ(BingoGameResultTally::amt_spent_bingotokens, 60);
    EXPECT_EQ(GameVars::saveState.stats.BT_spent_normal, 60);
    EXPECT_TRUE(PowerupsShown());
    EXPECT_FALSE(Screen()->preLevelGO->activeSelf());
    EXPECT_FALSE(GameOpened());
}

TEST_F(PreLevelTest, WithoutPowerupsAPaidEntryGoesStraightToTheGame) {
    struct Case {
        const char* name;
        int multiplier;
        bool unlocked;
    };
    // Either condition alone is enough to skip the panel: a zero multiplier with the feature
    // unlocked, or a locked feature with a normal multiplier.
    for (const Case& c : {Case{"multiplier 0", 0, true}, Case{"locked", 2, false}}) {
        SCOPED_TRACE(c.name);
        Restart();
        Tuning().costs_island_powerupCostMultiplier = c.multiplier;
        // Removes the unlock made in SetUp, so that only the first case has it.
        GameVars::saveState.unlocks = {};
        if (c.unlocked) FeaturesSys::SetFeatureUnlocked(PreLevelContent::kPowerupsUnlockID, true);
        SetBalance(CurrencyType::BingoTokens, "BT", 100);
        // Stands for a leftover selection; it must be cleared on the way, or the new game would
        // start with a power-up nobody drew.
        ScreenTransfer::powerupTypesSelected = {PowerupType::ExtraBalls};
        OpenTwoCardsAtBet3();
        PayEntry();
        RunUntilIdle();
        EXPECT_TRUE(GameOpened());
        EXPECT_TRUE(ScreenTransfer::powerupTypesSelected.empty());
        EXPECT_EQ(ServerBalance("BT"), 40);
    }
}

TEST_F(PreLevelTest, ARefusedOrLostEntrySpendLeavesContinueUsable) {
    struct Case {
        const char* name;
        Fault fault;
        const char* log;
    };
    const Case cases[] = {
        {"refused", Fault::FunctionError("Insufficient funds"), "Error, Insufficient funds"},
        {"no connection", Fault::ConnectionLost(), "Error, LOCAL no cloud result"},
    };
    SetBalance(CurrencyType::BingoTokens, "BT", 100);
    OpenTwoCardsAtBet3();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fault is used up by one call, which is why the last PayEntry of the test succeeds
        // with nothing to reset.
        backend->InjectFault("Client_TrySpendCurrency", c.fault);
        PayEntry();
        EXPECT_TRUE(eng::Log::Contains(c.log));
        EXPECT_TRUE(Screen()->canPressContinue);
        EXPECT_EQ(BingoGameResultTally::amt_spent_bingotokens, 0);
        EXPECT_EQ(GameVars::saveState.stats.BT_spent_normal, 0);
        EXPECT_FALSE(PowerupsShown());
        EXPECT_EQ(ServerBalance("BT"), 100);
    }
    PayEntry();  // the next try goes through
    EXPECT_EQ(ServerBalance("BT"), 40);
    EXPECT_TRUE(PowerupsShown());
}

class PowerupPopupTest : public PreLevelTest {
protected:
    // The entry costs 60 of the 100 bingo tokens; coins and power-up tokens are untouched by it,
    // so tests can count draws from the full 10000 and 1000.
    void SetUp() override {
        PreLevelTest::SetUp();
        SetBalance(CurrencyType::BingoTokens, "BT", 100);
        SetBalance(CurrencyType::Coins, "CO", 10000);
        SetBalance(CurrencyType::Powerups, "PU", 1000);
        OpenTwoCardsAtBet3();
        PayEntry();
        ASSERT_TRUE(PowerupsShown());
        RunFrames(1);
    }
    void BuyAndDraw(int slot, bool premium) {
        Buttoner* b = premium ? Slot(slot)->buttonBuyPremium.Get() : Slot(slot)->buttonBuyStandard.Get();
        ASSERT_TRUE(eng::ui::Click(b->gameObject()));
        // The reveal begins only after the backend's answer, so the wait for the answer comes
        // first and the time for the reveal second.
        Settle();
        RunSeconds(1.1f);
    }
    void PressContinue() {
        ASSERT_TRUE(ClickButton("Button_Continue_Normal"));
        RunUntilIdle();
    }
};

TEST_F(PowerupPopupTest, DrawPricesGrowWithTheSharedBuyLevel) {
    // pw_cost x (buy level + 1) x 2 cards x bet 3 x multiplier 2.
    for (int i = 0; i < 3; ++i) {
        // At buy level 0 the standard draw is 10 x 1 x 2 x 3 x 2 = 120 and the premium one 3 x 1 x
        // 2 x 3 x 2 = 36.
        EXPECT_EQ(Slot(i)->GetStandardCost(), 120);
        EXPECT_EQ(Slot(i)->GetPremiumCost(), 36);
        EXPECT_EQ(Slot(i)->buyStandardAmtText->text, "120");
        EXPECT_EQ(Slot(i)->buyStandardText->text, "Try");
    }
    BuyAndDraw(0, false);
    // The draw in slot 0 has already raised the level shared by the slots, so this one costs 3 x 2
    // x 2 x 3 x 2 = 72 and not 36.
    BuyAndDraw(1, true);
    EXPECT_EQ(Popup()->GetBuyLevel(), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Slot(i)->GetStandardCost(), 360);
        EXPECT_EQ(Slot(i)->buyStandardAmtText->text, "360");
        EXPECT_EQ(Slot(i)->buyPremiumAmtText->text, "108");
    }
    EXPECT_EQ(ServerBalance("CO"), 10000 - 120);
    EXPECT_EQ(ServerBalance("PU"), 1000 - 72);
    auto& stats = GameVars::saveState.stats;
    EXPECT_EQ(stats.powerups_standard, 1);
    EXPECT_EQ(stats.powerups_premium, 1);
    EXPECT_EQ(stats.CO_spent_on_powerups, 120);
    EXPECT_EQ(stats.PU_spent_on_powerups, 72);
    EXPECT_EQ(BingoGameResultTally::num_standard_powerups, 1);
    EXPECT_EQ(BingoGameResultTally::num_premium_powerups, 1);
    EXPECT_EQ(Slot(0)->buyStandardText->text, "Re-Try");
    EXPECT_EQ(Slot(2)->buyStandardText->text, "Try");
}

TEST_F(PowerupPopupTest, ContinueHandsTheDrawnPowerupsOverInSlotOrder) {
    // Bought in reverse, last slot first, so purchase order and slot order differ; the untouched
    // middle slot adds nothing to the list.
    BuyAndDraw(2, true);
    BuyAndDraw(0, false);
    EXPECT_EQ(Slot(0)->powerupName->text, "Double Daub");
    PressContinue();
    ASSERT_TRUE(GameOpened());
    EXPECT_EQ(ScreenTransfer::powerupTypesSelected,
              (std::vector<PowerupType>{PowerupType::DoubleDaub, PowerupType::InstantBingo}));
    EXPECT_TRUE(eng::Log::Contains("selected DoubleDaub"));
    // The layout and the bet travel in the save state.
    EXPECT_EQ(GameVars::saveState.bingoSettings.numCardsIndex, 1);
    EXPECT_EQ(GameVars::saveState.progress.betLevelIndex, 2);
}

TEST_F(PowerupPopupTest, EachSlotPreviewsWhatItHoldsInATextureOfItsOwn) {
    BingoGameplayContent::RegisterPreviewModels();
    // The slots were built before the models were registered; dropping their instances makes them
    // build new ones in the next frames.
    for (auto& slot : Popup()->allGeneratedItems) slot->DestroyPrefabInstance();
    RunFrames(2);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Slot(i)->prefabInstance.Get(), nullptr) << "the question mark's model";
        EXPECT_GT(Slot(i)->temporaryRT->renderCount(), 0);
        ASSERT_NE(Slot(i)->temporaryRT, nullptr) << i;
        EXPECT_EQ(Slot(i)->rawImage->texture, Slot(i)->temporaryRT->name);
        EXPECT_EQ(Slot(i)->powerupName->text, "Mystery");
    }
    EXPECT_NE(Slot(0)->temporaryRT, Slot(1)->temporaryRT);
    BuyAndDraw(1, false);
    EXPECT_NE(Slot(1)->temporaryRT, nullptr) << "made again for the drawn power-up";
    EXPECT_EQ(Slot(1)->powerupName->text, "Double Daub");
}

TEST_F(PowerupPopupTest, ContinueWithoutPurchasesHandsAnEmptyList) {
    PressContinue();
    ASSERT_TRUE(GameOpened());
    EXPECT_TRUE(ScreenTransfer::powerupTypesSelected.empty());
}

TEST_F(PowerupPopupTest, ARefusedDrawLeavesEverythingAsItWas) {
    backend->InjectFault("Client_TrySpendCurrency", Fault::FunctionError("Insufficient funds"));
    BuyAndDraw(1, false);
    EXPECT_TRUE(eng::Log::Contains("Error, can't spend currency"));
    // The kind, the level and the counters change only on a paid draw, so the next attempt costs
    // the same 120.
    EXPECT_EQ(Slot(1)->powerupType, PowerupType::QuestionMark);
    EXPECT_EQ(Popup()->GetBuyLevel(), 0);
    EXPECT_TRUE(Popup()->CanPressBuyButtons());
    EXPECT_EQ(GameVars::saveState.stats.powerups_standard, 0);
    EXPECT_EQ(BingoGameResultTally::num_standard_powerups, 0);
    EXPECT_EQ(ServerBalance("CO"), 10000);
}

TEST_F(PowerupPopupTest, ShortOfCoinsOrTokensOpensTheStoreOnTheirTab) {
    struct Case {
        bool premium;
        CurrencyType type;
        const char* code;
        int tab;
    };
    for (const Case& c : {Case{false, CurrencyType::Coins, "CO", 1}, Case{true, CurrencyType::Powerups, "PU", 2}}) {
        SCOPED_TRACE(c.tab);
        // 10 is below both the standard price of 120 and the premium price of 36.
        SetBalance(c.type, c.code, 10);
        Buttoner* b = c.premium ? Slot(0)->buttonBuyPremium.Get() : Slot(0)->buttonBuyStandard.Get();
        ASSERT_TRUE(eng::ui::Click(b->gameObject()));
        RunUntilIdle();
        EXPECT_TRUE(PurchaseOverlayOpen(c.tab));
        EXPECT_EQ(Slot(0)->powerupType, PowerupType::QuestionMark);
        EXPECT_EQ(ServerBalance(c.code), 10);
        GlobalUIController::PopOverlay();
        RunUntilIdle();
        EXPECT_TRUE(PowerupsShown()) << "back on the power-up panel";
        EXPECT_FALSE(Screen()->preLevelGO->activeSelf());
    }
}

TEST_F(PowerupPopupTest, ContinueWaitsForAnUnansweredPurchaseAndItsDraw) {
    // Keeps the answer back until ReleaseHeld, which opens a gap between paying and drawing in
    // which Continue can be pressed.
    backend->InjectFault("Client_TrySpendCurrency", Fault::Hold());
    ASSERT_TRUE(eng::ui::Click(Slot(1)->buttonBuyStandard->gameObject()));
    RunFrames(2);
    PressContinue();
    EXPECT_FALSE(GameOpened()) << "the purchase is still unanswered";
    // The count of 1 shows that pressing Continue sent no second spend.
    EXPECT_EQ(backend->ReleaseHeld("Client_TrySpendCurrency"), 1);
    // Ten frames are shorter than the reveal; the 1.2 seconds below outlast it.
    RunFrames(10);
    EXPECT_FALSE(GameOpened()) << "the draw is still being revealed";
    RunSeconds(1.2f);
    RunUntilIdle();
    ASSERT_TRUE(GameOpened());
    EXPECT_EQ(ScreenTransfer::powerupTypesSelected, std::vector<PowerupType>{PowerupType::DoubleDaub});
}

TEST_F(PowerupPopupTest, APurchaseAnsweredAfterTheScreenIsGoneOnlyCountsTheSpend) {
    backend->InjectFault("Client_TrySpendCurrency", Fault::Hold());
    ASSERT_TRUE(eng::ui::Click(Slot(0)->buttonBuyStandard->gameObject()));
    RunFrames(2);
    GlobalUIController::PopScreen();
    RunUntilIdle();
    // The screen has to be really gone before the answer is released, or the ordinary draw would
    // run.
    ASSERT_EQ(Popup(), nullptr);
    backend->ReleaseHeld();
    Settle();
    EXPECT_TRUE(eng::Log::Contains("A power-up was paid for after its screen was left"));
    // The coins were taken, so the saved statistics count the draw and its 120, while the tally
    // for the game result stays at 0.
    EXPECT_EQ(GameVars::saveState.stats.powerups_standard, 1);
    EXPECT_EQ(GameVars::saveState.stats.CO_spent_on_powerups, 120);
    EXPECT_EQ(BingoGameResultTally::num_standard_powerups, 0);
}

}  // namespace
