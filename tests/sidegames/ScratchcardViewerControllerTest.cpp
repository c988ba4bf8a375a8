/*
 * Tests the scratch card screen from opening to payout against a simulated backend. A card's life
 * runs from the deal (Scratching) through Claim, the win animations and the ConsumeItem call to
 * the payout, after which Next and Back return. The tests follow that path and disturb it with
 * refused, lost, held or half-lost answers. They then compare coins, remaining uses and the
 * used-cards statistic to see that a card pays once or not at all. Other tests cover the count
 * text, ad swaps, the order of the games, prize tables that don't fit and the embedded inventory
 * panel.
 */
#include "sidegames/ScratchcardViewerController.h"

#include <gtest/gtest.h>

#include "backend/SystemConsts.h"
#include "economy/AdController.h"
#include "economy/InventorySys.h"
#include "economy/Inventory_Scratchcard.h"
#include "economy/MaxSDKHandler.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UILoader.h"
#include "sidegames/ScratchCardScratcherArea.h"
#include "sidegames/ScratcherGame_BingoCard.h"
#include "sidegames/ScratcherGame_Fishing.h"
#include "sidegames/scenes/ScratchcardsContent.h"
#include "tests/economy/StoreTestWorld.h"
#include "tests/sidegames/ScratcherTestCards.h"

using namespace ScratcherTestCards;
using Fault = svc::backend::Fault;

namespace {

constexpr int kFishing = 1;  // the fishing card's place in the picker

// Sets up a store world with the scratch card scenes registered, and offers helpers for opening
// the screen, dealing from a chosen table and claiming. The screen's widgets are read through its
// own references.
class ScratchcardViewerControllerTest : public StoreTestWorld {
protected:
    void SetUp() override {
        StoreTestWorld::SetUp();
        ScratchcardsContent::RegisterScene();
        ScratchcardsContent::RegisterBackgroundScenes();
        MaxSDKHandler::rewardedAdUnitId = "00000000000000c3";
        // Starts from a valid saved game, so tests that don't care about the choice get the
        // fishing card.
        GameVars::saveState.scratchcards.currentType = kFishing;
    }
    static ScratchcardViewerController* Screen() { return eng::FindObjectOfType<ScratchcardViewerController>(); }
    // An object can be active itself and still be hidden by a parent, so the whole hierarchy is
    // asked. A reference that is empty counts as not shown.
    static bool Shown(const eng::Ref<Buttoner>& b) { return b.Get() && b->gameObject()->activeInHierarchy(); }
    static bool Shown(const eng::Ref<eng::GameObject>& g) { return g.Get() && g->activeInHierarchy(); }
    void Grant(int cards, bool premium = false) {
        for (int i = 0; i < cards; ++i)
            backend->GrantItem(player, premium ? "scratchcard.premium" : "scratchcard.standard");
    }
    // Adds up over all instances of the item, so it doesn't matter whether the backend stacks
    // granted cards or lists them singly. An instance without a use count adds 0.
    int Uses(const std::string& itemId) {
        int uses = 0;
        for (const auto& i : backend->Inventory(player))
            if (i.ItemId == itemId) uses += i.RemainingUses.value_or(0);
        return uses;
    }
    // Opens the screen on a kind as the panel does and runs until a card is dealt or Next and Back show.
    ScratchcardViewerController* Open(bool premium = false) {
        // The kind is handed over through ScreenTransfer and must be set before the screen opens,
        // because the screen takes it from there.
        ScreenTransfer::hasComeFromUI = true;
        ScreenTransfer::premium_scratchcards = premium;
        if (!OpenScreen(SystemConsts::scene_scratchcards)) return nullptr;
        auto* s = Screen();
        if (!s) return nullptr;
        // The count's text comes first; then either a card is dealt or Next and Back show.
        RunUntil([s] {
            return !s->textInfo->text.empty() &&
                   (s->state == ScratchcardViewerController::State::Scratching || Shown(s->nextButton));
        });
        // The curtain catches presses until it has lifted, so a click made earlier would never
        // reach a button.
        WaitForCurtain();
        RunFrames(2);
        return s;
    }
    void WaitForCurtain() {
        RunUntil([] {
            auto* curtain = eng::FindObjectOfType<UILoader>();
            return !curtain || !curtain->IsShowing();
        });
    }
    // Deals the next card from this one table (the screen's own tables are drawn at random).
    void DealFrom(ScratchcardViewerController* s, LootBoxTypeDef* table) {
        // Both lists get the table, so it is drawn for either kind. The definition belongs to the
        // caller and has to live as long as the screen may deal from it.
        s->lootBoxVariants = {DefRef<LootBoxTypeDef>(table)};
        s->lootBoxVariants_premium = {DefRef<LootBoxTypeDef>(table)};
        s->NextPressed();
        RunUntil([s] { return s->state == ScratchcardViewerController::State::Scratching; });
        RunFrames(2);
    }
    // Presses Claim on a card already scratched, so the claim starts at once; answers the seconds
    // until the consumption reaches the backend (held there).
    float ClaimUntilConsume(ScratchcardViewerController* s) {
        // With every cell marked, Claim has no scratching left to do and the measured time holds
        // only the animations.
        s->scratcher->coverArea.assign(s->scratcher->coverArea.size(), true);
        // Holding the call leaves the test at the moment between the request and the backend's
        // answer. The caller has to release it.
        backend->InjectFault("ConsumeItem", Fault::Hold());
        EXPECT_TRUE(eng::ui::Click(s->claimButton->gameObject()));
        int frames = 0;
        while (backend->HeldCount("ConsumeItem") == 0 && frames < 1000) {
            RunFrames(1);
            ++frames;
        }
        return static_cast<float>(frames) * kFrame;
    }
    // The default limit of 600 frames is ten seconds.
    bool WaitNext(ScratchcardViewerController* s, int frames = 600) {
        return RunUntil([s] { return Shown(s->nextButton); }, frames);
    }
};

TEST_F(ScratchcardViewerControllerTest, CountsTheUsesOfTheKindAndANegativeCountAsNone) {
    auto instance = [](const std::string& cls, std::optional<int> uses) {
        svc::backend::ItemInstance i;
        i.ItemClass = cls;
        i.RemainingUses = uses;
        return i;
    };
    // For the standard kind, 2 + 3 = 5. The missing count and the -6 add nothing; summing the -6
    // would give -1. The class must match in full, or the premium 4 would be counted as well.
    InventorySys::CacheInventoryResult({instance("scratchcard", 2), instance("scratchcard", 3),
                                        instance("scratchcard", std::nullopt), instance("scratchcard_premium", 4),
                                        instance("scratchcard", -6), instance("consumable", 9)});
    EXPECT_EQ(ScratchcardViewerController::CountCached("scratchcard"), 5);
    EXPECT_EQ(ScratchcardViewerController::CountCached("scratchcard_premium"), 4);
    // A bare controller is enough here, because the text depends only on the number, the kind and
    // the text field.
    ScratchcardViewerController screen;
    screen.textInfo = AddGraphic<eng::Text>("Info", nullptr);
    screen.SetRemainingText(5);
    EXPECT_EQ(screen.textInfo->text, "5 Scratchcards");
    screen.premium_scratchcards = true;
    screen.SetRemainingText(4);
    EXPECT_EQ(screen.textInfo->text, "4 Premium Scratchcards");
}

TEST_F(ScratchcardViewerControllerTest, WithNoCardsNextAndBackShowAndNextTellsNoneAreLeft) {
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->scratcherGameCard.Get(), nullptr);
    EXPECT_TRUE(Shown(s->nextButton));
    EXPECT_TRUE(Shown(s->buttonExit));
    EXPECT_FALSE(Shown(s->noneAvailableGO));
    // The missing cards are announced only after Next has been pressed. Then Next goes and Back
    // stays as the way out.
    ASSERT_TRUE(eng::ui::Click(s->nextButton->gameObject()));
    RunUntil([s] { return Shown(s->noneAvailableGO); });
    EXPECT_TRUE(Shown(s->noneAvailableGO));
    EXPECT_FALSE(Shown(s->nextButton));
    EXPECT_TRUE(Shown(s->buttonExit));
    EXPECT_EQ(s->textInfo->text, "0 Scratchcards");
}

TEST_F(ScratchcardViewerControllerTest, ASavedGameOutOfRangeDealsTheFirstGameAndSavesIt) {
    Grant(3);
    // The nearest values outside the valid range: eight games have indexes 0 to 7.
    for (int saved : {-1, 8}) {
        GameVars::saveState.scratchcards.currentType = saved;
        auto* s = Open();
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->scratcherGameCard.Get(), nullptr);
        EXPECT_EQ(s->scratcherGameCard->GetCardTypeId(), "bingo");
        // The corrected index is written back, so the saved state is valid again.
        EXPECT_EQ(GameVars::saveState.scratchcards.currentType, 0);
        EXPECT_EQ(s->cardTypeText->text, "Scratcher Type: BINGO");
    }
}

TEST_F(ScratchcardViewerControllerTest, ClaimConsumesOnceAndPaysEachWinOnlyAfterTheBackendConfirms) {
    Grant(2);
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    LootBoxTypeDef table = Table({Coins("a", 10), Coins("b", 20), Coins("c", 30)});
    DealFrom(s, &table);
    // Both values are read before the claim, so the checks below measure only what the claim
    // changes.
    const int coins = backend->Balance(player, "CO");
    const int used = GameVars::saveState.stats.num_scratchers_used;
    // Three wins make 1 + 3 * 0.6 = 2.8 s before the backend is asked.
    EXPECT_NEAR(ClaimUntilConsume(s), 1 + 3 * 0.6f, 0.05f) << "1 s complete, then three wins at 0.6 s";
    EXPECT_EQ(s->scratcherHolder->lastPlayed, 1) << "the complete animation";
    EXPECT_EQ(GameVars::saveState.stats.num_scratchers_used, used) << "nothing before the backend answers";
    EXPECT_FALSE(Shown(s->buttonExit));
    backend->ReleaseHeld("ConsumeItem");
    RunUntil([s] { return s->textInfo->text == "2 Scratchcards" && !Shown(s->nextButton); }, 5);
    // Stops just short of the full second, while the old count must still be there.
    RunSeconds(0.9f);
    EXPECT_EQ(s->textInfo->text, "2 Scratchcards") << "the old count shows for a second";
    ASSERT_TRUE(WaitNext(s));
    EXPECT_EQ(s->scratcherHolder->lastPlayed, 2) << "the card goes off";
    EXPECT_EQ(s->textInfo->text, "1 Scratchcards");
    EXPECT_TRUE(Shown(s->buttonExit));
    Settle(120);
    EXPECT_EQ(GameVars::saveState.stats.num_scratchers_used, used + 1);
    // 10 + 20 + 30 = 60, paid only after the consumption was confirmed.
    EXPECT_EQ(backend->Balance(player, "CO"), coins + 60);
    EXPECT_EQ(Uses("scratchcard.standard"), 1);
}

TEST_F(ScratchcardViewerControllerTest, AJackpotAddsThreeSecondsBeforeTheCompleteAnimation) {
    Grant(1);
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    LootBoxTypeDef table = Table({Coins("a", 10), Coins("b", 20), Jackpot(100)});
    DealFrom(s, &table);
    // The jackpot counts as one of the three wins as well: 3 + 1 + 1.8 = 5.8 s.
    EXPECT_NEAR(ClaimUntilConsume(s), 3 + 1 + 3 * 0.6f, 0.05f);
    backend->ReleaseHeld("ConsumeItem");
    ASSERT_TRUE(WaitNext(s));
}

TEST_F(ScratchcardViewerControllerTest, AFingerDraggedOverTheCardScratchesItWhereItPasses) {
    Grant(1);
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    auto* surface = s->scratcher.Get();
    ASSERT_NE(surface, nullptr);
    // Only the growth matters, since the count may already be above zero after the deal.
    const int draws = surface->maskRenderTexture->drawCount();
    const eng::Vector2 centre = eng::ui::WorldToScreenPoint(surface->transform()->position());
    // The drag goes through screen points and the hit test, as a finger would, 200 pixels to the
    // right in eight steps.
    eng::ui::DragAt(centre, centre + eng::Vector2{200, 0}, 8);
    RunFrames(1);
    EXPECT_GT(surface->maskRenderTexture->drawCount(), draws);
    // The centre lies on the border between cells, so rounding on the way through screen
    // coordinates may put the first stamp in a neighbour.
    EXPECT_TRUE(surface->IsCellScratched(4, 4) || surface->IsCellScratched(5, 4) || surface->IsCellScratched(4, 5));
    EXPECT_FALSE(surface->AllScratched());
    EXPECT_TRUE(Shown(s->claimButton)) << "a drag is no press of anything else";
}

TEST_F(ScratchcardViewerControllerTest, ARefusedOrLostConsumptionPaysNothingAndOffersBack) {
    // The first fault is a refusal by the backend, the second a request that never gets through.
    // Both must end the same way.
    for (Fault fault : {Fault::Backend(svc::backend::ErrorCode::InvalidParams), Fault::ConnectionLost()}) {
        Grant(1);
        auto* s = Open();
        ASSERT_NE(s, nullptr);
        LootBoxTypeDef table = Table({Coins("a", 10)});
        DealFrom(s, &table);
        // Read anew in each round, because the card of the failed round before is still in the
        // inventory.
        const int coins = backend->Balance(player, "CO");
        const int uses = Uses("scratchcard.standard");
        const int used = GameVars::saveState.stats.num_scratchers_used;
        // The log line of the round before would otherwise end the wait below at once.
        eng::Log::ClearRecent();
        backend->InjectFault("ConsumeItem", fault);
        s->scratcher->coverArea.assign(s->scratcher->coverArea.size(), true);
        ASSERT_TRUE(eng::ui::Click(s->claimButton->gameObject()));
        ASSERT_TRUE(RunUntil([] { return eng::Log::Contains("Removed fail"); }));
        RunUntil([s] { return Shown(s->buttonExit); });
        Settle(120);
        EXPECT_TRUE(Shown(s->buttonExit));
        // After a failure only Back is offered; Next and the claim and swap buttons stay hidden.
        EXPECT_FALSE(Shown(s->nextButton));
        EXPECT_FALSE(Shown(s->claimOrSwapGO));
        EXPECT_EQ(backend->Balance(player, "CO"), coins);
        EXPECT_EQ(Uses("scratchcard.standard"), uses);
        EXPECT_EQ(GameVars::saveState.stats.num_scratchers_used, used);
    }
}

TEST_F(ScratchcardViewerControllerTest, AConsumptionWhoseAnswerIsLostIsPaidOnceEvenWhenTheInventoryIsSlowToRead) {
    Grant(2);
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    LootBoxTypeDef table = Table({Coins("a", 10), Coins("b", 5)});
    DealFrom(s, &table);
    const int coins = backend->Balance(player, "CO");
    // The backend uses up the card but its reply is lost, so the call looks failed to the screen.
    // Only the inventory can show that the card is gone.
    backend->InjectFault("ConsumeItem", Fault::ReplyLost());
    // The first two reads of the inventory fail too, so a single look is not enough to settle the
    // question.
    backend->InjectFault("GetUserInventory", Fault::ConnectionLost(), 2);
    s->scratcher->coverArea.assign(s->scratcher->coverArea.size(), true);
    ASSERT_TRUE(eng::ui::Click(s->claimButton->gameObject()));
    // Twice the usual limit, to leave time for the failed reads and the attempts after them.
    ASSERT_TRUE(WaitNext(s, 1200));
    Settle(120);
    EXPECT_EQ(Uses("scratchcard.standard"), 1);
    // 10 + 5 = 15. Paying nothing would leave the balance as it was, and paying twice would add
    // 30.
    EXPECT_EQ(backend->Balance(player, "CO"), coins + 15);
    EXPECT_EQ(GameVars::saveState.stats.num_scratchers_used, 1);
}

TEST_F(ScratchcardViewerControllerTest, WithoutAnItemTheClaimFailsAndPaysNothing) {
    Grant(1);
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    const int coins = backend->Balance(player, "CO");
    // Takes the item away after the deal, so the card is on screen but the claim has nothing to
    // consume.
    s->currentItem.reset();
    // Starts with an empty log so that the wait below can only be ended by this claim.
    eng::Log::ClearRecent();
    s->scratcher->coverArea.assign(s->scratcher->coverArea.size(), true);
    ASSERT_TRUE(eng::ui::Click(s->claimButton->gameObject()));
    ASSERT_TRUE(RunUntil([] { return eng::Log::Contains("Current Item is null"); }));
    RunUntil([s] { return Shown(s->buttonExit); });
    EXPECT_FALSE(Shown(s->nextButton));
    Settle(120);
    EXPECT_EQ(backend->Balance(player, "CO"), coins);
    EXPECT_EQ(Uses("scratchcard.standard"), 1);
}

TEST_F(ScratchcardViewerControllerTest, ARefreshOrALostCardDuringAClaimStillPaysItOnce) {
    Grant(3);
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    LootBoxTypeDef table = Table({Coins("a", 7)});
    DealFrom(s, &table);
    const int coins = backend->Balance(player, "CO");
    // Returns with the consumption still held, so everything up to the release happens in the
    // middle of the claim.
    ClaimUntilConsume(s);
    // An Open on the panel mid-claim: Next and Back stay away, so the card can't be dealt away.
    ASSERT_TRUE(eng::ui::Click(s->inventory_Scratchcard->buttonerOpen->gameObject()));
    // Half a second, in which a refresh caused by the press would have had time to bring the
    // buttons back.
    RunFrames(30);
    EXPECT_FALSE(Shown(s->nextButton));
    EXPECT_FALSE(Shown(s->buttonExit));
    // Even a card gone from the screen pays what it showed.
    s->RemoveOldCard();
    RunFrames(2);
    backend->ReleaseHeld("ConsumeItem");
    ASSERT_TRUE(WaitNext(s));
    Settle(120);
    EXPECT_EQ(backend->Balance(player, "CO"), coins + 7);
    // Three cards were granted and one was used, despite the refresh and the removed card.
    EXPECT_EQ(Uses("scratchcard.standard"), 2);
}

TEST_F(ScratchcardViewerControllerTest, WithAdsAlwaysReadyTwoSwapsAreOfferedPerCardAndNextStartsAgain) {
    Grant(2);
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    // The swap is only offered when a rewarded ad is ready, so the test waits for one before
    // dealing.
    ASSERT_TRUE(RunUntil([] { return AdController::IsRewardAvailable(); }, 120));
    LootBoxTypeDef table = Table({Coins("a", 1)});
    DealFrom(s, &table);
    EXPECT_TRUE(Shown(s->watchAdForAnotherTryGO)) << "the first card";
    for (int swap = 1; swap <= 2; ++swap) {
        // The state is Scratching both before and after a swap. Only the old card's reference
        // going empty tells the new card from the old.
        eng::Ref<Scratcher_Game_Base> before = s->scratcherGameCard;
        ASSERT_TRUE(eng::ui::Click(s->watchAdForAnotherTryButton->gameObject()));
        ASSERT_TRUE(RunUntil(
            [s, before] { return !before.Get() && s->state == ScratchcardViewerController::State::Scratching; }, 300))
            << "swap " << swap;
        RunFrames(2);
        // Two swaps are allowed: after the first the offer is still there, after the second it is
        // gone.
        EXPECT_EQ(Shown(s->watchAdForAnotherTryGO), swap == 1) << "after swap " << swap;
        // The next ad has to be ready before another press. It also makes sure that the offer is
        // missing because the allowance is used up, not for want of an ad.
        ASSERT_TRUE(RunUntil([] { return AdController::IsRewardAvailable(); }, 120));
        RunSeconds(1);  // a button takes no press while its press animation plays
    }
    EXPECT_EQ(Uses("scratchcard.standard"), 2) << "a swap consumes nothing";
    s->scratcher->coverArea.assign(s->scratcher->coverArea.size(), true);
    ASSERT_TRUE(eng::ui::Click(s->claimButton->gameObject()));
    ASSERT_TRUE(WaitNext(s));
    ASSERT_TRUE(eng::ui::Click(s->nextButton->gameObject()));
    // Next deals a new card, which comes with two new swaps.
    RunUntil([s] { return s->state == ScratchcardViewerController::State::Scratching; });
    RunFrames(2);
    EXPECT_TRUE(Shown(s->watchAdForAnotherTryGO)) << "Next starts the allowance again";
}

TEST_F(ScratchcardViewerControllerTest, APremiumCardNeverOffersASwap) {
    Grant(1, true);
    auto* s = Open(true);
    ASSERT_NE(s, nullptr);
    // With an ad ready, the hidden offer can only come from the kind of card.
    ASSERT_TRUE(RunUntil([] { return AdController::IsRewardAvailable(); }, 120));
    LootBoxTypeDef table = Table({Coins("a", 1)});
    DealFrom(s, &table);
    EXPECT_TRUE(Shown(s->claimButton));
    EXPECT_FALSE(Shown(s->watchAdForAnotherTryGO));
    EXPECT_EQ(s->textInfo->text, "1 Premium Scratchcards");
}

TEST_F(ScratchcardViewerControllerTest, TheEightGamesDealInPickerOrderAndAServerTableNeverOverfillsACard) {
    Grant(9);
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameTitles, (std::vector<std::string>{"BINGO", "FISHING", "MAYAN GOLD", "SLOTS", "XMAS SLOTS", "GEMS",
                                                       "THE DICE", "LUCKY SEVENS"}));
    // What the server's "LootBoxes" may send: more wins than any card has cells, several jackpots,
    // chances outside 0 to 100.
    std::vector<LootBoxItemDef> items;
    // Ten of the thirty entries have a chance of 250 and the rest 100, so all of them win and the
    // table yields more prizes than a card can show.
    for (int i = 0; i < 30; ++i) items.push_back(Coins("p" + std::to_string(i), 1, i % 3 == 0 ? 250.0f : 100.0f));
    // The jackpots come after thirty ordinary wins. A cut that simply kept the first few would
    // lose them, which the last check of the loop would notice.
    for (int i = 0; i < 3; ++i) items.push_back(Jackpot(5, 300));
    items.push_back(Coins("never", 1, -20));
    LootBoxTypeDef table = Table(items);
    for (int game = 0; game < 8; ++game) {
        // The deal takes its game from the saved index, so setting it here goes through the games
        // in picker order.
        GameVars::saveState.scratchcards.currentType = game;
        DealFrom(s, &table);
        auto* card = s->scratcherGameCard.Get();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetTitleText(), s->gameTitles[static_cast<size_t>(game)]);
        const size_t wins = card->GetWinDefs().size();
        // The last three games, at indexes 5 to 7, show exactly three prizes.
        const bool threePrizes = game >= 5;
        // The other games fill their cells, up to 25 wins: a card with 9 cells would take 9.
        EXPECT_EQ(wins, threePrizes ? 3u : std::min<size_t>(card->CellLabels().size(), 25u)) << card->GetTitleText();
        EXPECT_TRUE(card->HasWonJackpot() || !threePrizes) << "the cut keeps a jackpot";
    }
}

TEST_F(ScratchcardViewerControllerTest, CardsTheirRulesCantFillAndEmptyTableListsAreRefusedWithALogLine) {
    // A screen without its scene: the lists are filled by hand, so only the refusal of games and
    // tables is tested.
    auto* go = eng::GameObject::Create("Screen");
    auto* screen = go->AddComponent<ScratchcardViewerController>();
    // Builds a bingo card one number short of the 25 it needs.
    auto shortBingo = [] {
        auto* game = Card<ScratcherGame_BingoCard>();
        for (int i = 0; i < 24; ++i)
            game->numbers.emplace_back(Child("N", game->transform())->AddComponent<ScratcherGame_BingoCardNumber>());
        return game->gameObject();
    };
    // A fishing card with a single item is already enough to be accepted, so it shows that good
    // games remain.
    auto fishing = [] {
        auto* game = Card<ScratcherGame_Fishing>();
        game->fishingItems.emplace_back(Child("F", game->transform())->AddComponent<ScratcherGame_FishingItem>());
        return game->gameObject();
    };
    screen->scratcherCardPrefabs = {{"short_bingo", shortBingo}, {"fishing", fishing}};
    // The second name has no definition behind it. The premium list is left empty on purpose,
    // which gives the third log line.
    screen->lootBoxVariants = {"LootBox_scratch_standard", "LootBox_not_there"};
    eng::Log::ClearRecent();
    screen->DropRefusedGames();
    // The titles are built from the games that remain, so a refused game can't be picked.
    EXPECT_EQ(screen->gameTitles, (std::vector<std::string>{"FISHING"}));
    EXPECT_TRUE(eng::Log::Contains("Scratch card 'short_bingo' refused: BINGO has 24 number cells (25 needed)"));
    EXPECT_EQ(screen->lootBoxVariants.size(), 1u);
    EXPECT_TRUE(eng::Log::Contains("'LootBox_not_there' refused"));
    EXPECT_TRUE(eng::Log::Contains("no prize tables for premium cards"));
}

TEST_F(ScratchcardViewerControllerTest, EmbedsThePanelWhoseOpenButtonsSwitchTheKindInPlace) {
    ScreenTransfer::hasComeFromUI = true;
    // Opens on the premium kind, so the first press below, on the standard kind, is a real change.
    ScreenTransfer::premium_scratchcards = true;
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_scratchcards));
    Settle();
    WaitForCurtain();  // the loading curtain takes the presses until it lifts
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    auto* panel = screen->inventory_Scratchcard.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isInScratchcardScreen);
    EXPECT_EQ(panel->amountText->text, "x0");
    EXPECT_TRUE(screen->premium_scratchcards);
    EXPECT_TRUE(panel->buttonerOpen->gameObject()->activeSelf());
    EXPECT_TRUE(panel->buttonerOpenPremium->gameObject()->activeSelf());

    ASSERT_TRUE(eng::ui::Click(panel->buttonerOpen->gameObject()));
    Settle();
    // The switch has to reach both places: the handover value for the next opening and the
    // screen's own field.
    EXPECT_FALSE(ScreenTransfer::premium_scratchcards);
    EXPECT_FALSE(screen->premium_scratchcards);
    // The same pointer shows that the kind was switched in place and no screen was loaded again.
    EXPECT_EQ(Screen(), screen) << "still the same screen";

    // Buying needs the store, which the earlier steps did without.
    ASSERT_TRUE(InitStore());
    ASSERT_TRUE(eng::ui::Click(panel->buttonerOpenPremium->gameObject()));
    Settle();  // the count after the switch shows the busy spinner until the inventory is in
    // Gives the screen two frames to take the spinner away, which would otherwise catch the press
    // on Buy.
    RunFrames(2);
    ASSERT_TRUE(eng::ui::Click(panel->buttonerBuyPremium->gameObject()));
    // The purchase brings five premium cards. The screen has to pick up the new count by itself,
    // from 0 to 5, without being opened again.
    ASSERT_TRUE(RunUntil([screen] { return screen->numScratchers == 5; }));

    EXPECT_EQ(screen->textInfo->text, "5 Premium Scratchcards");
    EXPECT_TRUE(screen->premium_scratchcards);
}

}  // namespace
