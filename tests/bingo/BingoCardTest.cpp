/*
 * Plays single bingo cards tile by tile and checks their numbers, win scoring, pick-ups, hints,
 * power-up tile choice and popups. Tiles are daubed through CardClicked, either forced or after
 * their number has been marked as called, and its result says whether a win test is due. That
 * test, CheckForNewLines, updates the static tally, the hints and the popup queue, which a routine
 * on the card then works off over time. Tests that wait for popups therefore have to run frames,
 * while scoring can be checked at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "bingo/BingoCardClicked.h"
#include "bingo/BingoPopup.h"
#include "economy/BoostersSys.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/services/device/LocalDevice.h"
#include "progression/IngotQuestDB.h"
#include "tests/bingo/BingoTestWorld.h"

namespace {

class BingoCardTest : public BingoTestWorld {
protected:
    // One card, not yet calling, with no pick-ups unless a test asks for them.
    BingoCard& OneCard(GameplayMode mode = GameplayMode::IslandQuest, int pattern = -1) {
        // Pick-ups are placed while the game starts, so the counts for standard and high roller
        // games are cleared before StartGame.
        Tuning().gp_ticketsPerCard = 0;
        Tuning().gp_tokensPerCard = 0;
        Tuning().gp_ticketsPerCard_highRoller = 0;
        Tuning().gp_tokensPerCard_highRoller = 0;
        Tuning().gp_numGameEventTokensPerCard = 0;
        StartGame(mode, 0, {}, pattern, false);
        return Card(0);
    }
    // Daubs without a win test, as if daubed earlier in the game.
    void PreDaub(BingoCard& card, std::initializer_list<std::pair<int, int>> cells) {
        // The forced click needs no called number but still returns false on a daubed tile, so a
        // cell must not be listed twice. A failed assertion leaves this helper only, not the
        // calling test.
        for (auto [x, y] : cells) ASSERT_TRUE(card.CardClicked(x, y, true));
    }
    // Calls the tile's number and taps it.
    bool Tap(BingoCard& card, int x, int y) {
        // Without this the click would be answered with its feedback but the tile would stay
        // undaubed.
        MarkCalled(card.GetInfoTile(x, y).numberIndex);
        // The card reports that a win test is due and leaves running it to the caller, so a tap
        // that should score needs the call below.
        const bool due = card.CardClicked(x, y, false);
        if (due) card.CheckForNewLines();
        return due;
    }
    int PatternIndex(const std::string& id) {
        const auto& list = IngotQuestDB::Get()->bingoLinesPatterns;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].id == id) return static_cast<int>(i);
        // Records a failure instead of returning quietly, because -1 is also the value that starts
        // a game with no pattern.
        ADD_FAILURE() << "no pattern " << id;
        return -1;
    }
};

}  // namespace

TEST_F(BingoCardTest, EachColumnHoldsFiveDistinctNumbersOfItsRange) {
    StartGame(GameplayMode::IslandQuest, 7, {}, -1, false);
    ASSERT_EQ(controller->activeCards.size(), 25u);
    for (auto& ref : controller->activeCards) {
        const BingoCard& card = *ref;
        for (int x = 0; x < 5; ++x) {
            std::set<int> column;
            for (int y = 0; y < 5; ++y) {
                // Tiles are stored row by row, so (x, y) is x + 5 * y. Numbers count from zero
                // with 15 to a column: column 0 holds 0 to 14 and column 4 holds 60 to 74.
                const int n = card.cardInfoTiles[static_cast<size_t>(x + 5 * y)].numberIndex;
                EXPECT_GE(n, 15 * x);
                EXPECT_LE(n, 15 * x + 14);
                column.insert(n);
            }
            EXPECT_EQ(column.size(), 5u);
        }
    }
    // The numbers layer shows each tile's number.
    BingoCard& card = Card(0);
    EXPECT_EQ(card.Getlayer(BingoCard::CardLayer::Numbers).GetTileItem(13), card.GetInfoTile(13).numberIndex);
}

TEST_F(BingoCardTest, OneDaubCompletingARowAndADiagonalScoresBoth) {
    BingoCard& card = OneCard();
    // Fills the middle row and the rising diagonal except for the centre they share, so one tap
    // there completes both.
    PreDaub(card, {{0, 2}, {1, 2}, {3, 2}, {4, 2}, {0, 0}, {1, 1}, {3, 3}, {4, 4}});
    EXPECT_EQ(BingoGameResultTally::numBingos, 0);
    EXPECT_TRUE(Tap(card, 2, 2));
    EXPECT_EQ(BingoGameResultTally::numBingos, 2);
    // A diagonal is counted in its own tally and in the total as well, so the two lines give 2
    // bingos and 1 diagonal.
    EXPECT_EQ(BingoGameResultTally::numDiagonals, 1);
    EXPECT_EQ(BingoGameResultTally::numFourCorners, 0);
    // Both popups are still waiting because no frame has run since the tap.
    EXPECT_EQ(card.popupsQueue.size(), 2u);
    // The mark is set on the tiles of scored lines: (4, 4) lies on the diagonal, while (4, 3)
    // belongs to neither line.
    EXPECT_TRUE(card.GetInfoTile(4, 4).hasBingo);
    EXPECT_FALSE(card.GetInfoTile(4, 3).hasBingo);
    // A scored line is not scored again by later win tests.
    card.CheckForNewLines();
    EXPECT_EQ(BingoGameResultTally::numBingos, 2);
}

TEST_F(BingoCardTest, TheLastCornerScoresFourCorners) {
    BingoCard& card = OneCard();
    // Corners alone complete no row, column or diagonal, so the single bingo counted below can
    // come only from the four corners.
    PreDaub(card, {{0, 0}, {4, 0}, {0, 4}});
    Tap(card, 4, 4);
    EXPECT_EQ(BingoGameResultTally::numBingos, 1);
    EXPECT_EQ(BingoGameResultTally::numFourCorners, 1);
    EXPECT_EQ(BingoGameResultTally::numDiagonals, 0);
}

TEST_F(BingoCardTest, FullHouseModeScoresOnlyTheFullHouseOnce) {
    BingoCard& card = OneCard(GameplayMode::HighRoller_FullHouse);
    // Daubs the tiles 0 to 23 and leaves index 24, the tile (4, 4), open. Many rows and columns
    // are complete by then, and this mode must count none of them.
    for (int i = 0; i < 24; ++i) {
        MarkCalled(card.GetInfoTile(i).numberIndex);
        card.DaubNumberIndex(card.GetInfoTile(i).numberIndex);
    }
    EXPECT_EQ(BingoGameResultTally::numBingos, 0);
    EXPECT_EQ(BingoGameResultTally::numfullHouses, 0);
    EXPECT_FALSE(card.useOffByOnes);
    Tap(card, 4, 4);
    EXPECT_EQ(BingoGameResultTally::numfullHouses, 1);
    EXPECT_EQ(BingoGameResultTally::numBingos, 0);
    card.CheckForNewLines();
    EXPECT_EQ(BingoGameResultTally::numfullHouses, 1);
    // Its popup stays on screen.
    RunSeconds(30);
    // Thirty seconds far exceed the five a line popup lives at the slow speed used in a later
    // test, so finding the popup here means it does not expire by itself.
    const auto popups = eng::FindObjectsOfType<BingoPopup>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->gameObject()->name, "BingoPopup_FullHouse");
}

TEST_F(BingoCardTest, PatternModeCountsInstantBingoTwiceAndThePatternOnce) {
    BingoCard& card = OneCard(GameplayMode::IngotQuest, PatternIndex("pattern_letter_l"));
    // Index 12 is the centre, 2 + 5 * 2, the tile tapped next.
    card.AddInstantBingoToTile(12);
    Tap(card, 2, 2);
    EXPECT_EQ(BingoGameResultTally::numInstantBingos, 1);
    // One instant bingo adds 2 to the total while its own tally rises by 1.
    EXPECT_EQ(BingoGameResultTally::numBingos, 2);
    // Letter L: the left column and the bottom row; the corner (0, 0) completes it.
    PreDaub(card, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(BingoGameResultTally::numPatterns, 0);
    // The bottom row now has four of its five tiles. The letter also still lacks (0, 0), so
    // neither the pattern nor a line may count yet.
    Tap(card, 4, 0);
    EXPECT_EQ(BingoGameResultTally::numPatterns, 0);
    Tap(card, 0, 0);
    EXPECT_EQ(BingoGameResultTally::numPatterns, 1);
    EXPECT_TRUE(card.patternHasBeenMatched);
    // Another tap runs the win test again with the letter still complete; patternHasBeenMatched
    // must keep it from being counted twice.
    Tap(card, 1, 1);
    EXPECT_EQ(BingoGameResultTally::numPatterns, 1);
    // Lines count independently: the bottom row and the left column.
    EXPECT_EQ(BingoGameResultTally::numBingos, 2 + 2);
}

TEST_F(BingoCardTest, NoPatternDrawnSkipsThePatternTest) {
    BingoCard& card = OneCard(GameplayMode::IngotQuest, -1);
    // Forced daubs run no win test, so the full card is tested once by the explicit call below.
    // Pattern index -1 must not be used to look up a pattern even then.
    for (int i = 0; i < 25; ++i) PreDaub(card, {{i % 5, i / 5}});
    card.CheckForNewLines();
    EXPECT_EQ(BingoGameResultTally::numPatterns, 0);
    EXPECT_FALSE(card.patternHasBeenMatched);
}

TEST_F(BingoCardTest, ATapOnANumberNotCalledChangesNothing) {
    BingoCard& card = OneCard();
    // True does not mean that the tile was daubed; it only tells the caller that a win test may
    // run.
    EXPECT_TRUE(card.CardClicked(1, 3, false));
    EXPECT_FALSE(card.GetInfoTile(1, 3).isDaubed);
    EXPECT_EQ(TallyCounts(), std::vector<int>(9, 0));
    // Number and daub are separate layers over the same grid, so an undaubed tile shows its number
    // and hides its daub at the same index, here 16.
    EXPECT_TRUE(card.Getlayer(BingoCard::CardLayer::Numbers).IsTileShown(1 + 5 * 3));
    EXPECT_FALSE(card.Getlayer(BingoCard::CardLayer::Daubs).IsTileShown(1 + 5 * 3));
    RunFrames(1);
    EXPECT_EQ(eng::FindObjectsOfType<BingoCardClicked>().size(), 1u);  // the tap feedback only
    // A tap on a daubed tile is refused.
    PreDaub(card, {{2, 2}});
    EXPECT_FALSE(card.CardClicked(2, 2, false));
}

TEST_F(BingoCardTest, TapsMapThroughTheCollider) {
    BingoCard& card = OneCard();
    const int n = card.GetInfoTile(4, 0).numberIndex;
    MarkCalled(n);
    // A point right of and below the card clamps to the bottom-right tile.
    const eng::Vector3 outside = card.transform()->TransformPoint({3.0f, -3.0f, 0});
    // The point lies beyond column 4 and below row 0. Row 0 is the bottom row, so clamping both
    // axes gives the tile (4, 0).
    card.TestClick(outside);
    EXPECT_TRUE(card.GetInfoTile(4, 0).isDaubed);
    MarkCalled(card.GetInfoTile(1, 3).numberIndex);
    card.TestClick(card.GetTileWorldCentre(1, 3));
    EXPECT_TRUE(card.GetInfoTile(1, 3).isDaubed);
}

TEST_F(BingoCardTest, APlayersTapOnATileReachesTheCardThroughTheCamera) {
    BingoCard& card = OneCard();
    MarkCalled(card.GetInfoTile(1, 3).numberIndex);
    // ClickWorldPoint returns the object that received the click. Unlike a direct TestClick, this
    // also shows that nothing in front of the card takes the press.
    EXPECT_EQ(ClickWorldPoint(card.GetTileWorldCentre(1, 3)), card.gameObject());
    EXPECT_TRUE(card.GetInfoTile(1, 3).isDaubed);
    // A number not called: the tap reaches the card and daubs nothing.
    EXPECT_EQ(ClickWorldPoint(card.GetTileWorldCentre(0, 4)), card.gameObject());
    EXPECT_FALSE(card.GetInfoTile(0, 4).isDaubed);
    EXPECT_TRUE(Click("BingoGame/Cards/BingoCard"));
}

TEST_F(BingoCardTest, PickupsAreCollectedOnceAndTheFlagStays) {
    Tuning().gp_ticketsPerCard = 3;
    Tuning().gp_tokensPerCard = 2;
    Tuning().gp_numGameEventTokensPerCard = 0;
    // Started directly, because OneCard would reset the pick-up counts set above to zero.
    StartGame(GameplayMode::IslandQuest, 0, {}, -1, false);
    BingoCard& card = Card(0);
    int tickets = 0, tokens = 0;
    for (auto& tile : card.cardInfoTiles) {
        if (!tile.hasPickup) continue;
        (tile.pickupType == BingoCardPickupType::Ticket ? tickets : tokens)++;
        EXPECT_TRUE(card.Getlayer(BingoCard::CardLayer::Pickups).IsTileShown(tile.index));
        // The layer picks its picture by the numeric value of the pick-up type, so the order of
        // the enum and that of the atlas items must stay in step.
        EXPECT_EQ(card.Getlayer(BingoCard::CardLayer::Pickups).GetTileItem(tile.index),
                  static_cast<int>(tile.pickupType));
        card.CardClicked(tile.x, tile.y, true);
        // The flag records where a pick-up was placed and survives its collection. Whether it is
        // still there to collect shows in the layer, whose tile is hidden.
        EXPECT_TRUE(tile.hasPickup);
        EXPECT_FALSE(card.Getlayer(BingoCard::CardLayer::Pickups).IsTileShown(tile.index));
    }
    EXPECT_EQ(tickets, 3);
    EXPECT_EQ(tokens, 2);
    EXPECT_EQ(BingoGameResultTally::numTickets, 3);
    EXPECT_EQ(BingoGameResultTally::numTokens, 2);
}

TEST_F(BingoCardTest, MorePickupsThanTilesAreCutToTheCard) {
    // The two counts ask for 40 pick-ups on 25 tiles. Placing must stop when the tiles run out and
    // log that it did.
    Tuning().gp_ticketsPerCard = 20;
    Tuning().gp_tokensPerCard = 20;
    StartGame(GameplayMode::IslandQuest, 0, {}, -1, false);
    EXPECT_TRUE(eng::Log::Contains("pick-ups per card; only the first 25 are placed"));
    const auto& tiles = Card(0).cardInfoTiles;
    EXPECT_EQ(std::count_if(tiles.begin(), tiles.end(), [](const auto& t) { return t.hasPickup; }), 25);
}

TEST_F(BingoCardTest, CentreDaubBoosterDaubsTheCentreAndCollectsItsPickup) {
    BoostersSys::InitBoostersOnce();
    // Bought before the game starts, since the centre is daubed while the cards are set up.
    BoostersSys::BuyBooster(BoosterType::CentreDaub, 600);
    Tuning().gp_ticketsPerCard = 25;  // every tile, the centre too, holds a ticket
    Tuning().gp_tokensPerCard = 0;
    Tuning().gp_numGameEventTokensPerCard = 0;
    StartGame(GameplayMode::IslandQuest, 2, {}, -1, false);
    for (auto& card : controller->activeCards) {
        EXPECT_TRUE(card->GetInfoTile(2, 2).isDaubed);
        EXPECT_FALSE(card->GetInfoTile(2, 1).isDaubed);
    }
    // Layout 2 has four cards, and each centre gives up its one ticket. The other 24 tickets on
    // each card stay uncollected.
    EXPECT_EQ(BingoGameResultTally::numTickets, 4);
    EXPECT_EQ(BingoGameResultTally::numBingos, 0);
}

TEST_F(BingoCardTest, OffByOneHintShowsOnTheLastOpenTileOfALine) {
    BingoCard& card = OneCard();
    BingoCardLayer& hints = card.Getlayer(BingoCard::CardLayer::OffByOne);
    // Prepares three tiles of row 1 without a win test. The hint appears only once the tap on the
    // fourth tile runs one.
    PreDaub(card, {{0, 1}, {1, 1}, {2, 1}});
    Tap(card, 3, 1);
    EXPECT_TRUE(hints.IsTileShown(4 + 5 * 1));
    EXPECT_FALSE(hints.IsTileShown(3 + 5 * 1));
    // Daubing the hinted tile completes the row, so the hint must go in the same step that scores
    // the line.
    Tap(card, 4, 1);
    EXPECT_FALSE(hints.IsTileShown(4 + 5 * 1));
    EXPECT_EQ(BingoGameResultTally::numBingos, 1);
}

TEST_F(BingoCardTest, PowerupTileChoiceSkipsIneligibleTilesAndKeepsItsCursor) {
    BingoCard& card = OneCard();
    std::vector<BingoCardTileInfo*> chosen;
    card.GetRandomPowerupTiles(chosen, 2, false);
    ASSERT_EQ(chosen.size(), 2u);
    // The cursor moves on by the number of entries looked at. On a fresh card each entry is
    // eligible, so two picks leave it at 2.
    EXPECT_EQ(card.nextRandomTileIndex, 2);
    EXPECT_EQ(chosen[0]->index, card.randomTileOrder[0]);
    // Consecutive calls continue through the same order.
    card.GetRandomPowerupTiles(chosen, 1, false);
    // The result is appended to the two earlier picks, which is why it stands at index 2.
    EXPECT_EQ(chosen[2]->index, card.randomTileOrder[2]);

    for (int i = 0; i < 25; ++i) PreDaub(card, {{i % 5, i / 5}});
    chosen.clear();
    const int cursor = card.nextRandomTileIndex;
    // With each tile daubed, the search passes all 25 entries without a pick and must then give
    // up. 25 steps round a ring of 25 bring the cursor back to where it was.
    card.GetRandomPowerupTiles(chosen, 2, false);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(card.nextRandomTileIndex, cursor);  // one full turn
}

TEST_F(BingoCardTest, EveryLaterPopupWaitsAsLongAsTheFirst) {
    BingoCard& card = OneCard();
    card.AddFullSizeBingoPopup(BingoCardPopupType::Line, "");
    // Queued by hand so that the middle popup has a different lifetime from its neighbours, which
    // tells a wait taken from the first apart from one taken from the current popup.
    card.popupsQueue.push_back({links->patternsBingoPopupAnim, BingoCardPopupType::Pattern, "Plus Sign"});
    card.AddFullSizeBingoPopup(BingoCardPopupType::Line, "");
    GameVars::saveState.settings.bingoAnimSpeed = 0;  // speed 0.3: the line popup lives 1.5 / 0.3 = 5 s
    RunFrames(1);
    EXPECT_EQ(controller->numBingoPopupsShown, 1);
    EXPECT_NEAR(card.bingoPopupsCR_WaitForSeconds, 5.0f, 1e-4f);
    // Slightly more than the five seconds, so the second popup is out, but too little for a third.
    RunSeconds(5.1f);
    EXPECT_EQ(controller->numBingoPopupsShown, 2);
    // The pattern popup lives 2 / 0.3 s, but the pause before the third is the first popup's 5 s.
    RunSeconds(5.0f);
    // About 10.1 seconds have passed. Had the pause followed the pattern popup's own 6.7 seconds,
    // the third would come only after about 11.7.
    EXPECT_EQ(controller->numBingoPopupsShown, 3);
}

TEST_F(BingoCardTest, AShownPopupVibratesByTheSavedLevel) {
    RemoteSettingsData2& t = Tuning();
    t.vibrateTimeMin = 0.1f;
    t.vibrateTimeMax = 0.5f;
    t.vibrateAmplitudeMin = 10;
    t.vibrateAmplitudeMax = 210;
    struct Case {
        float level;
        bool vibrates;
        int64_t milliseconds;
        int amplitude;
    };
    // Below 0.05 nothing vibrates. From there both values run linearly between minimum and
    // maximum: level 0.5 gives 0.1 + 0.5 * 0.4 = 0.3 seconds, or 300 milliseconds, and an
    // amplitude of 10 + 0.5 * 200 = 110.
    const Case cases[] = {{0.0f, false, 0, 0},
                          {0.049f, false, 0, 0},
                          {0.05f, true, 120, 20},
                          {0.5f, true, 300, 110},
                          {1.0f, true, 500, 210}};
    auto device = std::make_shared<svc::device::LocalDevice>();
    svc::device::Device::Install(device);
    BingoCard& card = OneCard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        GameVars::saveState.settings.vibrationLevel = c.level;
        // The device keeps its whole history over the cases, so the check looks at the growth and
        // not at the total.
        const size_t before = device->Vibrations().size();
        card.AddFullSizeBingoPopup(BingoCardPopupType::Line, "");
        // Waits until the popup has left the queue before the next case changes the level.
        ASSERT_TRUE(RunUntil([&] { return card.popupsQueue.empty(); }, 2000));
        ASSERT_EQ(device->Vibrations().size(), before + (c.vibrates ? 1 : 0));
        if (!c.vibrates) continue;
        EXPECT_EQ(device->Vibrations().back().milliseconds, c.milliseconds);
        EXPECT_EQ(device->Vibrations().back().amplitude, c.amplitude);
    }
    device->canVibrate = false;
    GameVars::saveState.settings.vibrationLevel = 1;
    const int shown = controller->numBingoPopupsShown;
    card.AddFullSizeBingoPopup(BingoCardPopupType::Line, "");
    ASSERT_TRUE(RunUntil([&] { return card.popupsQueue.empty(); }, 2000));
    EXPECT_EQ(controller->numBingoPopupsShown, shown + 1) << "a device that cannot vibrate still shows the popup";
    // The installed device is global. A new one replaces the one that was set not to vibrate, so
    // that later tests do not inherit it.
    svc::device::Device::Install(std::make_shared<svc::device::LocalDevice>());
}

TEST_F(BingoCardTest, CardRoutinesEndWithTheCard) {
    BingoCard& card = OneCard();
    card.AddFullSizeBingoPopup(BingoCardPopupType::Line, "");
    RunFrames(1);
    EXPECT_EQ(controller->numBingoPopupsShown, 1);
    // Leaves work pending on purpose: this popup waits behind the first, and the daub animation is
    // running when the card is destroyed.
    card.AddFullSizeBingoPopup(BingoCardPopupType::Line, "");
    card.DoDaubedAnim();
    eng::Destroy(card.gameObject());
    // Long enough for the second popup to have appeared had its routine gone on. The log check
    // then shows that no routine threw while using the destroyed card.
    RunSeconds(12);
    EXPECT_EQ(controller->numBingoPopupsShown, 1);
    EXPECT_FALSE(eng::Log::Contains("threw"));
}
