/*
 * Drives the high-roller pre-level screen through button presses: an entry paid in two currencies
 * at once, and a progress bar that turns tickets into chests. The saved tab picks the number of
 * cards, one backend call takes both prices or neither, and a paid entry goes on to the game with
 * no power-up step. The bar moves waiting tickets from the HighRollerAdvance currency into the
 * saved ticket count over several frames and stops for a popup when it fills.
 */
#include <gtest/gtest.h>

#include "bingo/UI_PreLevel_HighRoller.h"
#include "bingo/UI_Prelevel_HighRoller_Progress.h"
#include "foundation/anim/RenderTextureObjRenderer.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UI_ContinuePayButton_2Currencies.h"
#include "foundation/ui/UI_StandardButton.h"
#include "platform/ui/EventSystem.h"
#include "progression/UI_StorylinePopup.h"
#include "tests/bingo/PreLevelTestWorld.h"

namespace {

class HighRollerPreLevelTest : public PreLevelTestWorld {
protected:
    // With bet level 1 and 20 cards the entry costs 30 x 20 = 600 bingo tokens and 2 x 20 = 40
    // high-roller tokens.
    void SetUp() override {
        PreLevelTestWorld::SetUp();
        auto& t = Tuning();
        t.costs_highRoller_costPerBetLevelPerCard = 30;
        t.costs_highRoller_highRollerTokensPerPlay = 2;
        t.gp_highroller_numTicketsPerPrize = 10;
        BingoGameplaySettings::mode = GameplayMode::HighRoller_Standard;
        // 20 cards.
        GameVars::saveState.menuState.tab_highRollerNumCardsTab = 1;
        // Above what this screen uses, so that a test can see it brought back to 0 on opening.
        GameVars::saveState.progress.betLevelIndex = 3;
    }
    UI_PreLevel_HighRoller* Screen() { return eng::FindObjectOfType<UI_PreLevel_HighRoller>(true); }
    UI_Prelevel_HighRoller_Progress* Bar() { return eng::FindObjectOfType<UI_Prelevel_HighRoller_Progress>(true); }
    UI_ContinuePayButton_2Currencies* Pay() { return eng::FindObjectOfType<UI_ContinuePayButton_2Currencies>(); }
    // A paid entry changes the scene and a refused one opens the store, so the run to idle comes
    // before the checks of where the player ended up.
    void PayEntry() {
        ASSERT_TRUE(ClickButton("Button_Continue_Pay_2Currencies"));
        Settle();
        RunUntilIdle();
        RunSeconds(0.6f);
    }
    // Null while the bar's buttons are hidden, so a caller has to check it before looking at
    // isInteractable.
    Buttoner* ContinueButton() {
        return Screen()->genericUI->GetButtoner(StandardButtonType::Continue_Pay_2Currencies, false);
    }
};

TEST_F(HighRollerPreLevelTest, TwentyCardsCostBothCurrenciesAtBetLevelOne) {
    SetBalance(CurrencyType::BingoTokens, "BT", 1000);
    SetBalance(CurrencyType::HighRoller, "HR", 50);
    Open(SystemConsts::scene_prelevel_highrollers);
    EXPECT_EQ(GameVars::saveState.progress.betLevelIndex, 0);
    // The high-roller tabs have their own place in the card layouts: tab 1 is index 6 and tab 2 is
    // index 7, not the tab number itself.
    EXPECT_EQ(GameVars::saveState.bingoSettings.numCardsIndex, 6);
    EXPECT_EQ(Screen()->cardsPlayed->titleText->text, "Play 20 Cards");
    EXPECT_EQ(Pay()->currencyText1->text, "600");
    EXPECT_EQ(Pay()->currencyText2->text, "40");
    EXPECT_EQ(Screen()->betArea->textBetAmt_BingoTokens->text, "30");
    EXPECT_EQ(Screen()->betArea->textBetAmt_HighRollerTokens->text, "2");
    EXPECT_TRUE(Screen()->betArea->panelNormalGameGO->activeSelf());
    EXPECT_FALSE(Screen()->betArea->panelFullHouseGO->activeSelf());

    PayEntry();
    EXPECT_EQ(ServerBalance("BT"), 400);
    EXPECT_EQ(ServerBalance("HR"), 10);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::BingoTokens), 400);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::HighRoller), 10);
    EXPECT_EQ(BingoGameResultTally::amt_spent_bingotokens, 600);
    EXPECT_EQ(BingoGameResultTally::amt_spent_highroller, 40);
    EXPECT_EQ(GameVars::saveState.stats.BT_spent_hr, 600);
    EXPECT_EQ(GameVars::saveState.stats.HR_tokens_spent, 40);
    EXPECT_TRUE(GameOpened());
    EXPECT_TRUE(ScreenTransfer::powerupTypesSelected.empty());
}

TEST_F(HighRollerPreLevelTest, EitherCurrencyShortSpendsNothingAndOpensTheStore) {
    struct Case {
        const char* name;
        int bingoTokens, highRollerTokens;
    };
    // Each case is one token short of 600 or 40 in one currency and has enough of the other.
    for (const Case& c : {Case{"bingo tokens short", 599, 50}, Case{"high-roller tokens short", 1000, 39}}) {
        SCOPED_TRACE(c.name);
        Restart();
        // The mirror says enough: only the server knows.
        backend->SetBalance(player, "BT", c.bingoTokens);
        backend->SetBalance(player, "HR", c.highRollerTokens);
        CurrencySys::SetCurrencyLocal(CurrencyType::BingoTokens, 1000);
        CurrencySys::SetCurrencyLocal(CurrencyType::HighRoller, 50);
        Open(SystemConsts::scene_prelevel_highrollers);
        PayEntry();
        // The currency that was sufficient must be untouched too: a split spend would cost the
        // player 600 or 40 tokens with no game.
        EXPECT_EQ(ServerBalance("BT"), c.bingoTokens);
        EXPECT_EQ(ServerBalance("HR"), c.highRollerTokens);
        EXPECT_EQ(BingoGameResultTally::amt_spent_bingotokens, 0);
        EXPECT_EQ(GameVars::saveState.stats.BT_spent_hr, 0);
        EXPECT_TRUE(PurchaseOverlayOpen(0));
        EXPECT_FALSE(GameOpened());
        EXPECT_TRUE(Screen()->canPressContinue);
        GlobalUIController::PopOverlay();
        RunUntilIdle();
        ASSERT_NE(ContinueButton(), nullptr);
        EXPECT_TRUE(ContinueButton()->isInteractable);
    }
}

TEST_F(HighRollerPreLevelTest, ContinueIsGreyedWhileTheServerDecides) {
    SetBalance(CurrencyType::BingoTokens, "BT", 1000);
    SetBalance(CurrencyType::HighRoller, "HR", 50);
    // Holds the answer so that the waiting state lasts long enough to be looked at; a second press
    // during it could otherwise pay twice.
    backend->InjectFault("Client_TrySpendTwoCurrencies", Fault::Hold());
    Open(SystemConsts::scene_prelevel_highrollers);
    ASSERT_TRUE(ClickButton("Button_Continue_Pay_2Currencies"));
    RunFrames(3);
    EXPECT_FALSE(Screen()->canPressContinue);
    EXPECT_FALSE(ContinueButton()->isInteractable);
    backend->ReleaseHeld();
    Settle();
    RunUntilIdle();
    EXPECT_TRUE(GameOpened());
}

TEST_F(HighRollerPreLevelTest, ASavedLastTabSelectsTwentyFiveCards) {
    GameVars::saveState.menuState.tab_highRollerNumCardsTab = 2;
    Open(SystemConsts::scene_prelevel_highrollers);
    EXPECT_EQ(GameVars::saveState.bingoSettings.numCardsIndex, 7);
    EXPECT_EQ(Screen()->cardsPlayed->titleText->text, "Play 25 Cards");
}

TEST_F(HighRollerPreLevelTest, ThePrizeChestIsRenderedOnceIntoItsPicture) {
    eng::PrefabRegistry::Register(
        {"preview_chest_gold", [] {
             auto* root = eng::GameObject::Create("ChestModel");
             auto* model = root->AddComponent<RenderTextureObjRenderer>();
             model->cam = eng::GameObject::Create("Camera", root->transform())->AddComponent<eng::Camera>();
             return root;
         }});
    Open(SystemConsts::scene_prelevel_highrollers);
    auto* bar = Bar();
    ASSERT_NE(bar->snapshot, nullptr);
    EXPECT_EQ(bar->snapshot->width(), 256);
    EXPECT_EQ(bar->snapshot->depth(), 24);
    // A count of 1 means that the picture is a snapshot: one render on opening, not one per frame.
    EXPECT_EQ(bar->snapshot->renderCount(), 1);
    EXPECT_EQ(bar->rewardItemRawImage->texture, bar->snapshot->name);
    auto* model = eng::FindObjectOfType<RenderTextureObjRenderer>(true);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->transform()->position(), (eng::Vector3{1000, 10000, 0}));
}

TEST_F(HighRollerPreLevelTest, TheBarFillsByTicketsOverTicketsPerPrize) {
    const int cases[][2] = {{3, 10}, {0, 10}, {10, 10}, {5, 20}};
    for (const auto& c : cases) {
        GameVars::saveState.highRollers.numTickets = c[0];
        Tuning().gp_highroller_numTicketsPerPrize = c[1];
        // The screen is opened again for each case, so the bar is built from the new count and
        // prize size.
        Open(SystemConsts::scene_prelevel_highrollers);
        RunFrames(1);
        ASSERT_NE(Bar()->fillBar.Get(), nullptr);
        // The casts keep the division in floating point; 3 / 10 as integers would expect 0 and not
        // 0.3.
        EXPECT_FLOAT_EQ(Bar()->fillBar->fillAmount(), static_cast<float>(c[0]) / static_cast<float>(c[1]))
            << c[0] << " of " << c[1];
    }
}

TEST_F(HighRollerPreLevelTest, TicketsMoveIntoTheBarAndAFullBarPaysAChest) {
    // 8 in the bar and 5 waiting, at 10 a prize: two tickets fill it and pay a chest, the count
    // starts again at 0 and the last three wait for the popup to close.
    GameVars::saveState.highRollers.numTickets = 8;
    CurrencySys::SetCurrencyLocal(CurrencyType::HighRollerAdvance, 5);
    Open(SystemConsts::scene_prelevel_highrollers);
    ASSERT_TRUE(Bar()->useTicketsPanel->activeSelf());
    EXPECT_EQ(Bar()->textBingoLevel->text, "8 / 10");
    ASSERT_TRUE(ClickButton("UseTickets"));
    RunFrames(3);
    // The chest's story popup holds the move, with the bar's buttons hidden.
    auto* popup = eng::FindObjectOfType<UI_StorylinePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(eng::Log::Contains("Awarded chest 0"));
    EXPECT_EQ(GameVars::saveState.highRollers.numTickets, 0);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::HighRollerAdvance), 3);
    EXPECT_EQ(ContinueButton(), nullptr) << "bar buttons are hidden during the move";
    RunFrames(10);
    EXPECT_EQ(GameVars::saveState.highRollers.numTickets, 0) << "still waiting on the popup";

    ASSERT_TRUE(eng::ui::Click(popup->buttonOK->gameObject()));
    RunFrames(10);
    EXPECT_EQ(GameVars::saveState.highRollers.numTickets, 3);
    EXPECT_EQ(GameVars::saveState.highRollers.numPrizesAwarded, 1);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::HighRollerAdvance), 0);
    EXPECT_NE(ContinueButton(), nullptr);
    // The chest is granted through the backend, so its inventory is read only after the traffic
    // has ended.
    Settle();
    int chests = 0;
    for (const auto& item : backend->Inventory(player)) chests += item.ItemId == "chest.gold" ? 1 : 0;
    EXPECT_EQ(chests, 1);
}

TEST_F(HighRollerPreLevelTest, LargeTicketCountsMoveInBoundedSteps) {
    // 100 a frame while more than 1,000 remain, then 10 while more than 100 remain, then 1.
    const int cases[][2] = {{1250, 100}, {1001, 100}, {1000, 10}, {101, 10}, {100, 1}, {1, 1}};
    for (const auto& c : cases) EXPECT_EQ(UI_Prelevel_HighRoller_Progress::StepFor(c[0]), c[1]) << c[0];

    // Far above 1250, so no chest popup interrupts the move and the frames can be counted.
    Tuning().gp_highroller_numTicketsPerPrize = 100000;
    CurrencySys::SetCurrencyLocal(CurrencyType::HighRollerAdvance, 1250);
    Open(SystemConsts::scene_prelevel_highrollers);
    ASSERT_TRUE(ClickButton("UseTickets"));
    // The 1250 waiting tickets drop to 950 in 3 steps, to 100 in 85 more, and to 0 in the last
    // 100.
    const int frames = [&] {
        int n = 0;
        // The limit of 1000 turns a move that never ends into a failed count instead of a hang.
        while (Bar()->isMoving && n < 1000) {
            RunFrames(1);
            ++n;
        }
        return n;
    }();
    // 3 steps of 100, 85 of 10 and 100 of 1; the first ran in the click's frame.
    EXPECT_EQ(frames + 1, 188);
    EXPECT_EQ(GameVars::saveState.highRollers.numTickets, 1250);
}

}  // namespace
