/*
 * Drives the screen that opens a chest: consuming it, paying its prizes, dealing the cards,
 * upgrading by video, and leaving early. The prizes are fixed for these tests, so the balances can
 * be predicted exactly. Payment follows the answer to the consume request and comes before the
 * first card, so the cards are only a display of what was paid. A test therefore notes the balance
 * before opening the chest and compares it afterwards. The client's inventory has to be downloaded
 * before the screen is opened, which the granting helper takes care of.
 */
#include "economy/UI_OpenConsumable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "backend/SystemConsts.h"
#include "economy/ConsumableAwardCard.h"
#include "economy/CurrencySys.h"
#include "economy/InventoryItemDB.h"
#include "economy/LootBoxTypeDef.h"
#include "economy/scenes/InventoryContent.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/GlobalUIController.h"
#include "economy/AdController.h"
#include "economy/MaxSDKHandler.h"
#include "economy/InventorySys.h"
#include "tests/economy/StoreTestWorld.h"
#include "tests/support/RunData.h"

namespace {

// Fixes the prize table for the length of one test and gathers the steps that lead up to an opened
// chest screen.
class UI_OpenConsumableTest : public StoreTestWorld {
protected:
    void SetUp() override {
        StoreTestWorld::SetUp();
        InventoryContent::RegisterScenes();
        InventoryContent::RegisterModels();
        // Every prize certain: 10 coins and 7 bingo tokens.
        if (auto* table = DefLibrary<LootBoxTypeDef>::Find("LootBox_chest_small")) {
            LootBoxItemDef coins, tokens;
            coins.id = "coins";
            coins.amount = 10;
            coins.currencyType = CurrencyType::Coins;
            tokens.id = "bingotokens";
            tokens.amount = 7;
            tokens.currencyType = CurrencyType::BingoTokens;
            // Starts from the table's own values and replaces just the item list. The change sits
            // in innerFromServer, so resetting that one member undoes it.
            table->innerFromServer = table->inner;
            table->innerFromServer->items = {coins, tokens};
        }
    }
    void TearDown() override {
        // The table lives in a library that outlasts the test, so without the reset later tests
        // would draw these fixed prizes too.
        if (auto* table = DefLibrary<LootBoxTypeDef>::Find("LootBox_chest_small")) table->innerFromServer.reset();
        StoreTestWorld::TearDown();
    }
    // The chest granted and the inventory downloaded, as the inventory screen leaves it.
    void GrantChest() {
        // The grant happens on the backend only; the client learns of the chest through the
        // download that follows.
        backend->GrantItem(player, "chest_small");
        PlayFabHelper::DownloadUserInventoryAfterAction([](const svc::backend::GetUserInventoryResult&) {}, nullptr);
        Settle();
    }
    // The ad network up with a rewarded video loaded.
    void StartAds() {
        // The first call brings the handler into being. Setting up then takes some time, and the
        // frames afterwards let a video load.
        MaxSDKHandler::Inst();
        ASSERT_TRUE(RunUntil([] { return MaxSDKHandler::Inst()->IsSetUp(); }, 10));
        RunFrames(3);
    }
    void WatchVideo(UI_OpenConsumable* screen) {
        // A failed assertion here leaves this helper only; the calling test runs on.
        ASSERT_TRUE(AdController::IsRewardAvailable());
        screen->UpgradeChestClicked();
        // The sequence starts once the video has ended. The seconds after it let the sequence
        // finish, so the new level can be read on return.
        RunUntil([screen] { return screen->isDoingUpgradeSequence; }, 200);
        RunSeconds(2.5f);
    }
    static int Cards() { return static_cast<int>(eng::FindObjectsOfType<ConsumableAwardCard>().size()); }
    UI_OpenConsumable* Open(const std::string& item) {
        // The chest's ID reaches the screen through these static members, so they are set before
        // the scene is opened.
        ScreenTransfer::hasComeFromUI = true;
        ScreenTransfer::inventoryItemIDToPerformActionOn = item;
        if (!OpenScreen(SystemConsts::scene_open_consumable)) return nullptr;
        RunFrames(3);
        return eng::FindObjectOfType<UI_OpenConsumable>();
    }
};

TEST_F(UI_OpenConsumableTest, LevelsRaiseThePrizesByHalfAPrizePerLevel) {
    auto& tuning = PublishedTuning();
    // Fixes the share added per level, so the expected amounts do not depend on the published
    // tuning.
    tuning.consumable_levelMultiplier = 0.5f;
    const InventoryItemDef* def = InventoryItemDB::Get()->GetItemByUniqueID("chest_small");
    ASSERT_NE(def, nullptr);
    // The factor is 1 + level * 0.5. Level 0 leaves 10 and 7 as they are; level 2 doubles them to
    // 20 and 14.
    for (auto [level, coins, tokens] : {std::tuple{0, 10, 7}, std::tuple{2, 20, 14}}) {
        auto wins = UI_OpenConsumable::CreateWinDefs(*def, level);
        ASSERT_EQ(wins.size(), 2u);
        EXPECT_EQ(wins[0].winAmount, coins);
        EXPECT_EQ(wins[1].winAmount, tokens);
    }
}

TEST_F(UI_OpenConsumableTest, OpeningConsumesThenPaysBeforeTheFirstCardAndOffersNoMoreWhenNoneLeft) {
    GrantChest();
    // Taken after the grant and before the opening, so the difference below is the prize alone.
    const int coinsBefore = backend->Balance(player, "CO");
    auto* screen = Open("chest_small");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->currentLevelText->text, "Prize Size 1/3");
    ASSERT_NE(screen->GetChest(), nullptr);
    screen->OpenChestClicked();
    Settle();
    EXPECT_EQ(eng::FindObjectOfType<ConsumableAwardCard>(), nullptr) << "cards wait for the opening";
    EXPECT_EQ(backend->Balance(player, "CO"), coinsBefore + 10);
    // Long enough for both cards to be dealt and for the closing buttons to appear.
    RunSeconds(4);
    Settle();
    EXPECT_TRUE(screen->exitButton->gameObject()->activeSelf());
    EXPECT_FALSE(screen->openAnotherBox->activeSelf());
    bool chestLeft = false;
    // A used-up chest may be gone from the inventory or still be listed with no uses left; both
    // count as consumed.
    for (const auto& i : backend->Inventory(player))
        chestLeft = chestLeft || (i.ItemId == "chest_small" && i.RemainingUses.value_or(0) > 0);
    EXPECT_FALSE(chestLeft);
}

TEST_F(UI_OpenConsumableTest, AnUndefinedChestConsumesNothingAndOffersOnlyExit) {
    auto* screen = Open("chest.never_made");
    ASSERT_NE(screen, nullptr);
    // Without a definition there is nothing to open or upgrade, but the player must still have a
    // way out.
    EXPECT_FALSE(screen->openChestButton->gameObject()->activeSelf());
    EXPECT_FALSE(screen->upgradeChestButton->gameObject()->activeSelf());
    EXPECT_TRUE(screen->exitButton->gameObject()->activeSelf());
    EXPECT_EQ(screen->GetChest(), nullptr);
}

TEST_F(UI_OpenConsumableTest, AConsumeAnsweredAfterTheScreenWentStillPaysAndSaves) {
    GrantChest();
    const int coinsBefore = backend->Balance(player, "CO");
    auto* screen = Open("chest_small");
    ASSERT_NE(screen, nullptr);
    // Keeps the consume request open until the screen has been destroyed.
    backend->InjectFault("ConsumeItem", Fault::Hold(), 1);
    screen->OpenChestClicked();
    RunFrames(2);
    eng::DestroyImmediate(screen->gameObject());
    RunFrames(2);
    // The screen pointer is dangling by now, so only the backend is read. The answer must be
    // handled without the screen object.
    backend->ReleaseHeld("ConsumeItem");
    Settle();
    Settle();
    EXPECT_EQ(backend->Balance(player, "CO"), coinsBefore + 10);
}

TEST_F(UI_OpenConsumableTest, ACardFliesToItsPlaceTurningTwiceAndGrowing) {
    const eng::Prefab prefab = PrefabDB::Resolve(PrefabDB::Get()->consumableAwardCard);
    auto* card = eng::Instantiate(prefab)->GetComponent<ConsumableAwardCard>();
    // Stops the card's own updates, so it moves only by the times passed to Step.
    card->SetEnabled(false);
    card->StartTransition({0, 0, 0}, {4, 2, 0}, 1);
    // Half of the one-second flight: the midpoint between the origin and (4, 2) is (2, 1), and the
    // scale has reached 0.5.
    card->Step(0.5f);
    EXPECT_EQ(card->state, ConsumableAwardCard::Flying);
    const eng::Vector3 p = card->transform()->position();
    EXPECT_NEAR(p.x, 2, 1e-4);
    EXPECT_NEAR(p.y, 1, 1e-4);
    EXPECT_NEAR(card->transform()->localScale.x, 0.5f, 1e-5);
    // The heading from start to end is about 26.6 degrees, which makes the expected z angle about
    // 63.4.
    const float heading = std::atan2(2.0f, 4.0f) * eng::Mathf::Rad2Deg;
    const eng::Quaternion expected = eng::Quaternion::Euler({0, 540, 90 - heading});
    const eng::Quaternion got = card->transform()->rotation();
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(expected.x * got.x + expected.y * got.y + expected.z * got.z + expected.w * got.w), 1, 1e-4);
    card->Step(0.5f);
    EXPECT_EQ(card->state, ConsumableAwardCard::Arrived);
}

TEST_F(UI_OpenConsumableTest, TwoVideosRaiseThePrizeSizeToThreeOfThreeAndDoublePlusThePrizes) {
    // With half a prize per level, the two levels gained below double the prizes.
    PublishedTuning().consumable_levelMultiplier = 0.5f;
    StartAds();
    GrantChest();
    const int coins = backend->Balance(player, "CO");
    const int tokens = backend->Balance(player, "BT");
    auto* screen = Open("chest_small");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->upgradeHolder->activeSelf());
    WatchVideo(screen);
    EXPECT_EQ(screen->currentLevelText->text, "Prize Size 2/3");
    WatchVideo(screen);
    EXPECT_EQ(screen->currentLevelText->text, "Prize Size 3/3");
    EXPECT_EQ(screen->numAdsWatched, 2);
    // A video is still on offer, so the upgrade controls are hidden because of the level and not
    // for want of an advert.
    EXPECT_TRUE(AdController::IsRewardAvailable());
    EXPECT_FALSE(screen->upgradeHolder->activeSelf()) << "hidden at level 2 with a video ready";
    EXPECT_NEAR(screen->GetChest()->transform()->localScale.x, 1.2f, 1e-5);
    const float before = screen->chestBarLevel;
    RunFrames(1);
    // With the bar at 0.4, for example, one frame adds a tenth of the remaining 0.6 and gives
    // 0.46. The bar nears 1 in ever smaller steps.
    EXPECT_NEAR(screen->chestBarLevel, before + (1.0f - before) * 0.1f, 1e-4) << "a tenth of the gap per frame";
    screen->OpenChestClicked();
    Settle();
    // Level 2 pays 10 * (1 + 2 * 0.5) = 20 coins and 7 * 2 = 14 tokens.
    EXPECT_EQ(backend->Balance(player, "CO"), coins + 20);
    EXPECT_EQ(backend->Balance(player, "BT"), tokens + 14);
    EXPECT_EQ(Cards(), 0) << "paid before the first card";
}

TEST_F(UI_OpenConsumableTest, WithoutAVideoUpgradeOnlyLogsAndAConsumeErrorDrawsNothing) {
    GrantChest();
    auto* screen = Open("chest_small");
    ASSERT_NE(screen, nullptr);
    eng::Log::ClearRecent();
    // This test does not start the adverts itself, so the part about a missing video runs only
    // when none is ready.
    if (!AdController::IsRewardAvailable()) {
        screen->UpgradeChestClicked();
        EXPECT_TRUE(eng::Log::Contains("No reward Available"));
        EXPECT_EQ(screen->currentChestLevel, 0);
    }
    const int coins = backend->Balance(player, "CO");
    // Fails the next consume request once. Nothing may be paid or shown for a chest the backend
    // did not consume.
    backend->InjectFault("ConsumeItem", Fault::Backend(svc::backend::ErrorCode::NoRemainingUses), 1);
    screen->OpenChestClicked();
    Settle();
    RunSeconds(2);
    EXPECT_TRUE(eng::Log::Contains("error"));
    EXPECT_EQ(backend->Balance(player, "CO"), coins);
    EXPECT_EQ(Cards(), 0);
    // The open button does not come back after the error, so the same chest cannot be pressed
    // again here.
    EXPECT_FALSE(screen->openChestButton->gameObject()->activeSelf());
}

TEST_F(UI_OpenConsumableTest, CardsFanOutSkipClearsThemAndAnotherChestStartsAfresh) {
    // Six here and one from the helper make seven. Opening one leaves the six named in the text
    // below. The helper goes last because it downloads the inventory.
    for (int i = 0; i < 6; ++i) backend->GrantItem(player, "chest_small");
    GrantChest();
    auto* screen = Open("chest_small");
    ASSERT_NE(screen, nullptr);
    screen->OpenChestClicked();
    Settle();
    // Stops halfway between the first card and the second, where exactly one is out.
    RunSeconds(screen->itemsAppearDelay + screen->timeBetweenItems * 0.5f);
    ASSERT_EQ(Cards(), 1);
    EXPECT_TRUE(screen->skipButton->gameObject()->activeSelf());
    // Moves the screen's curve to read the point at ratio 0. The card keeps its target in endPos,
    // so the two can be compared.
    screen->fanCurve->SetDistanceRatio(0);
    const eng::Vector3 fanStart = screen->fanCurve->position();
    auto* first = eng::FindObjectOfType<ConsumableAwardCard>();
    EXPECT_NEAR((first->endPos - fanStart).magnitude(), 0, 1e-4) << "two prizes: the first at ratio 0";
    RunSeconds(screen->timeBetweenItems);
    ASSERT_EQ(Cards(), 2);
    screen->fanCurve->SetDistanceRatio(1);
    const eng::Vector3 fanEnd = screen->fanCurve->position();
    // The order in which objects are found is not relied on, so any card with its target at the
    // far end will do.
    bool atEnd = false;
    for (auto* c : eng::FindObjectsOfType<ConsumableAwardCard>())
        atEnd = atEnd || (c->endPos - fanEnd).magnitude() < 1e-4f;
    EXPECT_TRUE(atEnd) << "the last at ratio 1";
    const int coins = backend->Balance(player, "CO");
    // Skipping clears what is shown and must not pay again. The balance was noted just before for
    // that reason.
    screen->SkipClicked();
    RunFrames(1);
    EXPECT_EQ(Cards(), 0);
    EXPECT_EQ(screen->GetChest(), nullptr);
    Settle();
    RunFrames(5);
    EXPECT_EQ(backend->Balance(player, "CO"), coins) << "the prizes were paid already, once";
    ASSERT_TRUE(screen->openAnotherBox->activeSelf());
    EXPECT_EQ(screen->openAnotherChestText->text, "You have 6 more boxes. Open a Small Chest?");
    screen->OpenAnotherClicked();
    // The level starts over with each chest, and a new chest model stands ready to be opened.
    EXPECT_EQ(screen->currentLevelText->text, "Prize Size 1/3");
    EXPECT_NE(screen->GetChest(), nullptr);
    EXPECT_TRUE(screen->openChestButton->gameObject()->activeSelf());
}

TEST_F(UI_OpenConsumableTest, LeavingDuringTheUpgradeOrTheCardsPaysOnceAndEndsQuietly) {
    StartAds();
    GrantChest();
    GrantChest();
    auto* screen = Open("chest_small");
    ASSERT_NE(screen, nullptr);
    // Does not use the video helper, since that would wait until the upgrade sequence is over.
    screen->UpgradeChestClicked();
    RunUntil([screen] { return screen->isDoingUpgradeSequence; }, 200);
    // Leaves in the middle of the sequence. The seconds after it give anything still running a
    // chance to touch the screen that has gone.
    GlobalUIController::StartScreen(SystemConsts::scene_bingo_box, false);
    RunSeconds(3);
    EXPECT_EQ(eng::FindObjectOfType<UI_OpenConsumable>(), nullptr);

    // Read again here, so the second half measures only the chest opened next.
    const int coins = backend->Balance(player, "CO");
    screen = Open("chest_small");
    ASSERT_NE(screen, nullptr);
    screen->OpenChestClicked();
    Settle();
    // Just past the delay for the first card, so the screen is left while cards are being dealt.
    RunSeconds(screen->itemsAppearDelay + 0.1f);
    GlobalUIController::StartScreen(SystemConsts::scene_bingo_box, false);
    RunSeconds(3);
    Settle();
    // Exactly one prize: leaving early neither loses the payment nor repeats it.
    EXPECT_EQ(backend->Balance(player, "CO"), coins + 10);
}

TEST_F(UI_OpenConsumableTest, TheOpeningIsReportedAndSavedLocallyAndRemotelyEvenAfterAFailedBalanceDownload) {
    GrantChest();
    auto* screen = Open("chest_small");
    ASSERT_NE(screen, nullptr);
    // Blanks the remote save first, so any text found there later must have been written by this
    // opening.
    backend->SetPlayerData(player, "SaveState", "", svc::backend::UserDataPermission::Public);
    // Only the first balance download fails; saving has to go on regardless.
    backend->InjectFault("GetPlayerCombinedInfo", Fault::Http(500), 1);
    eng::Log::ClearRecent();
    screen->OpenChestClicked();
    Settle();
    Settle();
    const auto remote = backend->PlayerData(player, "SaveState");
    ASSERT_TRUE(remote.has_value());
    EXPECT_FALSE(remote->empty()) << "the whole save state was written after the failed download";
    SaveState_GameVars saved;
    // Reads the file back from disk into a separate state, so the comparison is between what was
    // stored and what the client holds in memory.
    ASSERT_TRUE(ReadSaveFile(dataDir, saved));
    EXPECT_EQ(SavedBalance(saved, CurrencyType::Coins), CurrencySys::GetCurrency(CurrencyType::Coins));
}

}  // namespace
