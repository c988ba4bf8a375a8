/*
 * Plays the coin roller screen in a simulated fun fair and checks its floor segments, prizes,
 * popups, statistics and autoplay. The fixture opens the screen and waits until floor segments
 * exist, so the tests can go straight to segment 0 and its cards. Most tests skip the coin and
 * call the controller directly, for example HitTarget or UpdateFloors, then run frames so that
 * popups, removals and coroutines can advance. Server balances are read only after Settle, because
 * a win's payment is answered later than the hit that caused it.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/Buttoner.h"
#include "sidegames/CoinRollerController.h"
#include "sidegames/UI_Minigame_GenericWinPopup.h"
#include "tests/sidegames/FunfairTestWorld.h"

namespace {

class CoinRollerControllerTest : public FunfairTestWorld {
protected:
    void SetUp() override {
        // Must come first: the base setup registers the scenes that OpenScreen needs, and sets the
        // starting tokens.
        FunfairTestWorld::SetUp();
        ASSERT_TRUE(OpenScreen(SystemConsts::scene_minigame_mega_roller));
        // The null test comes first because the controller may not exist in the early frames. The
        // limit of 120 counts frames, two seconds at 60 per second.
        RunUntil([] { return Game() && !Game()->floors.empty(); }, 120);
        RunSeconds(1);
        ASSERT_NE(Game(), nullptr);
    }
    static CoinRollerController* Game() { return eng::FindObjectOfType<CoinRollerController>(); }
    static std::vector<ConsumableAwardCard*> CardsOn(CoinRollerRectFloor* floor) {
        return floor->GetComponentsInChildren<ConsumableAwardCard>();
    }
    static bool PlayShown() { return Game()->buttonPlay->gameObject()->activeSelf(); }
};

}  // namespace

TEST_F(CoinRollerControllerTest, ASegmentShowsEachPrizeAtMostOnceOnHoldersAboveItsMarkers) {
    auto* floor = Game()->floors.at(0).Get();
    ASSERT_EQ(floor->markers.size(), 3u);
    // Three distinct prizes can only be drawn from a table with at least three, so a shorter table
    // is ruled out before the draw is judged.
    ASSERT_GE(Game()->rewardLootBox->GetItems().size(), 5u);
    std::set<std::string> ids;
    for (auto& marker : floor->markers) {
        ASSERT_EQ(marker->childCount(), 1);
        eng::Transform* holder = marker->GetChild(0);
        EXPECT_EQ(holder->gameObject()->name, "Holder");
        EXPECT_EQ(holder->localPosition, (eng::Vector3{0, 0.25f, 0}));
        auto* card = holder->GetComponentInChildren<ConsumableAwardCard>();
        ASSERT_NE(card, nullptr);
        // The set drops repeats, so a prize shown on two markers would leave fewer than three ids.
        ids.insert(card->lootBoxWinDef.itemDef.id);
    }
    EXPECT_EQ(ids.size(), 3u) << "three distinct prizes";
}

TEST_F(CoinRollerControllerTest, ASegmentPastTheStartJumpsToTheFarEndWithNewTargets) {
    auto* game = Game();
    auto* floor = game->floors.at(0).Get();
    const float startZ = game->floorStartPos->position().z;
    auto* oldCard = CardsOn(floor).at(0);
    // The reference turns false once its object is destroyed, which the raw pointer can't show.
    eng::Ref<ConsumableAwardCard> oldRef(oldCard);
    // One floor length before the start is where a segment wraps. The jump is the length times the
    // number of segments: with a length of 10 and 3 segments, one at start - 10 would land at
    // start + 20, behind the others.
    floor->transform()->SetPosition({0, 0, startZ - game->floorLen});
    game->UpdateFloors();
    EXPECT_NEAR(floor->transform()->position().z, startZ - game->floorLen + game->floorLen * game->numFloorSegments,
                1e-4f);
    RunFrames(1);
    EXPECT_FALSE(oldRef) << "the old targets are gone";
    EXPECT_EQ(CardsOn(floor).size(), 3u);
}

TEST_F(CoinRollerControllerTest, AWinPaysAtOnceQueuesItsPopupAndLeavesTheCard) {
    auto* game = Game();
    auto* card = CardsOn(game->floors.at(0).Get()).at(0);
    const int ffBefore = ServerTokens();
    game->HitTarget(card);
    EXPECT_EQ(game->session_numWins, 1);
    EXPECT_EQ(game->popupQueue.size(), 1u);
    ASSERT_EQ(game->_lootBoxItemRewardCollection.items.size(), 1u);
    RunFrames(1);
    EXPECT_NE(eng::FindObjectOfType<ConsumableAwardCard>(), nullptr);
    Settle();
    // The prize on the card depends on the draw, so the token balance is compared only when the
    // card carries fun-fair tokens.
    if (card->lootBoxWinDef.itemDef.IsCurrency() &&
        card->lootBoxWinDef.itemDef.currencyType == CurrencyType::FunFairTokens) {
        EXPECT_EQ(ServerTokens(), ffBefore + card->lootBoxWinDef.winAmount);
    }
}

TEST_F(CoinRollerControllerTest, ThreeWinsShowThreePopupsApartAndPlayReturnsAfterTheLast) {
    auto* game = Game();
    auto* card = CardsOn(game->floors.at(0).Get()).at(0);
    // Three hits within one frame: the popups have to wait for one another in the queue.
    for (int i = 0; i < 3; ++i) game->HitTarget(card);
    int popupsSeen = 0;
    eng::GameObject* last = nullptr;
    float hiddenFor = 0;
    // Nine seconds of frames, longer than the expected 7.5, so that Play is also seen coming back.
    for (int frame = 0; frame < 60 * 9; ++frame) {
        RunFrames(1);
        auto* popup = eng::FindObjectOfType<UI_Minigame_GenericWinPopup>();
        // A popup stays up for many frames. Comparing its object with the last one counts it once.
        if (popup && popup->gameObject() != last) {
            ++popupsSeen;
            last = popup->gameObject();
        }
        if (!PlayShown()) hiddenFor += kFrame;
    }
    EXPECT_EQ(popupsSeen, 3);
    // Popups start at 0, 2.5 and 5 s, and Play returns 2.5 s after the last: 3 * 2.5 = 7.5.
    EXPECT_NEAR(hiddenFor, 7.5f, 0.2f) << "Play hidden from the first popup to 2.5 s after the last";
    EXPECT_TRUE(PlayShown());
}

TEST_F(CoinRollerControllerTest, LeavingReportsTheRollsAndCountsThem) {
    Game()->session_numcoins = 4;
    EXPECT_EQ(Game()->LevelOverEvent().minigame_mode, "MegaRoller");
    // Changing the screen ends the session, and that is when its rolls are added to the saved
    // statistic.
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_funfair_hub));
    EXPECT_EQ(GameVars::saveState.stats.minigame_coinroller_numrolls, 4);
}

// The authored table with the real physics: every launched coin settles or is removed in time.
TEST_F(CoinRollerControllerTest, SeededLaunchesAllSettleOrGoWithinTwentySeconds) {
    // A fixed seed repeats the same twenty launches on every run.
    eng::Random::InitState(99);
    for (int launch = 0; launch < 20; ++launch) {
        SCOPED_TRACE(launch);
        Game()->LaunchCoin();
        RunFrames(1);
        auto coins = eng::FindObjectsOfType<CoinRollerCoin>();
        ASSERT_FALSE(coins.empty());
        eng::Ref<CoinRollerCoin> coin(coins.back());
        // A removed coin counts as finished too, so the reference is tested before the state is
        // read. The limit is twenty seconds of frames plus ten spare.
        ASSERT_TRUE(RunUntil([&] { return !coin || coin->state == 2; }, 20 * 60 + 10));
        // A settled coin would otherwise stay on the table and get in the way of the next launch.
        if (coin) eng::Destroy(coin->gameObject());
    }
}

TEST_F(CoinRollerControllerTest, ABackendTableWithTooFewPrizesForTheMarkersLeavesTheBuiltInOne) {
    auto* game = Game();
    LootBoxTypeDef* table = game->rewardLootBox.Get();
    table->innerFromServer = table->inner;
    // One prize can't give three markers distinct targets, so this table has to be passed over.
    table->innerFromServer->items.resize(1);
    auto* floor = game->floors.at(0).Get();
    game->UpdateFloorCards(floor);
    RunFrames(1);
    EXPECT_EQ(CardsOn(floor).size(), 3u) << "every marker carries a target";
    table->innerFromServer.reset();
}

TEST_F(CoinRollerControllerTest, TheSimulationCountsWinsAndAwardsNothing) {
    auto* game = Game();
    game->doAutoPlay = true;
    game->autoPlay_numUpdatePerLaunch = 2;
    game->StartCoroutine(game->AutoPlayCR());
    // One launch per two updates makes three games in six frames.
    RunFrames(6);
    game->Autoplay_Stop();
    EXPECT_EQ(game->numGames, 3);
    EXPECT_EQ(game->tokensSpent, 3 * game->GetCost());
    // With autoplay on, a hit only raises numWins. The popup queue, the session's wins and the
    // reward collection stay untouched.
    game->HitTarget(CardsOn(game->floors.at(0).Get()).at(0));
    EXPECT_EQ(game->numWins, 1);
    EXPECT_TRUE(game->popupQueue.empty());
    EXPECT_EQ(game->session_numWins, 0);
    EXPECT_TRUE(game->_lootBoxItemRewardCollection.items.empty());
    game->doAutoPlay = false;
    // The time scale is global and would carry over into the next test.
    eng::Time::SetTimeScale(1);
}
