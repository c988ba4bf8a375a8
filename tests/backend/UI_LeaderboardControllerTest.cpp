/*
 * Checks the leaderboard screen at two levels. Tests on a bare controller feed entries, prize
 * tables and reset times straight into it and read the rows it makes. Tests on the opened scene
 * let it download the top entries and then those around the player, while faults hold, break or
 * refuse single requests. Prize tables are shared through GameVars and scores through the backend,
 * so both have to be in place before the load that is to use them.
 */
#include "backend/UI_LeaderboardController.h"

#include <gtest/gtest.h>

#include <climits>

#include "backend/LeaderboardPrizeTablesDef.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/UI_GenericSpinner.h"
#include "platform/io/Http.h"
#include "tests/backend/SocialScreensTestWorld.h"

namespace sb = svc::backend;

namespace {

// Position is 0-based and the shown rank is one higher. Without an id the entry gets one made from
// its position, so the same position in the top and the around list is the same player: Entry(4)
// is "player-4" in both.
sb::PlayerLeaderboardEntry Entry(int position, const std::string& id = "") {
    sb::PlayerLeaderboardEntry e;
    e.Position = position;
    e.PlayFabId = id.empty() ? "player-" + std::to_string(position) : id;
    e.DisplayName = "Name " + std::to_string(position);
    e.StatValue = 1000 - position;
    return e;
}

// Both ends are included: Entries(0, 9) makes ten entries, which show as Ranks(1, 10).
std::vector<sb::PlayerLeaderboardEntry> Entries(int from, int to) {
    std::vector<sb::PlayerLeaderboardEntry> list;
    for (int p = from; p <= to; ++p) list.push_back(Entry(p));
    return list;
}

class LeaderboardsTest : public SocialScreensTestWorld {
protected:
    UI_LeaderboardController* Board() { return eng::FindObjectOfType<UI_LeaderboardController>(); }

    // A controller outside any scene and never started, for the list's own rules.
    UI_LeaderboardController* BareBoard() {
        auto* go = eng::GameObject::Create("BareBoard");
        go->AddComponent<eng::RectTransform>();
        auto* board = go->AddComponent<UI_LeaderboardController>();
        board->SetEnabled(false);
        auto* content = eng::GameObject::Create("Content", go->transform());
        content->AddComponent<eng::RectTransform>();
        board->itemsParentTransform = content->transform();
        return board;
    }
    // The shown list: a row's rank text, "..." for a spacer.
    static std::vector<std::string> Shown(UI_LeaderboardController* board) {
        std::vector<std::string> shown;
        // References to destroyed rows give null and are left out, so the result can be shorter
        // than generatedItems. A row without a position text is taken for the spacer.
        for (auto& ref : board->generatedItems)
            if (auto* item = ref.Get()) shown.push_back(item->textPosition ? item->textPosition->text : "...");
        return shown;
    }
    static std::vector<std::string> Ranks(int from, int to) {
        std::vector<std::string> ranks;
        for (int r = from; r <= to; ++r) ranks.push_back(std::to_string(r));
        return ranks;
    }
    // Puts the list back to its starting state and feeds it both lists. Old rows are destroyed at
    // once, not at the end of a frame, so none is left over for the next merge.
    // previousAddedPosition and itemIndex are not reset between the two AddItemsFromResult calls,
    // because the second list continues from where the first one ended.
    static void Merge(UI_LeaderboardController* board, const std::vector<sb::PlayerLeaderboardEntry>& top,
                      const std::vector<sb::PlayerLeaderboardEntry>& around) {
        for (auto& ref : board->generatedItems)
            if (auto* item = ref.Get()) eng::DestroyImmediate(item->gameObject());
        board->generatedItems.clear();
        board->previousAddedPosition = -1;
        board->itemIndex = 0;
        board->AddItemsFromResult(top);
        board->AddItemsFromResult(around);
    }
    // Accounts with falling values on a statistic, the player at the given 0-based position.
    void SeedBoard(const std::string& stat, int accounts, int playerPosition) {
        int value = 10000;
        // The step in the loop header also runs after the continue, so the player gets the value
        // of their own place: position 39 has 10000 - 39 * 10 = 9610, between its two neighbours.
        for (int i = 0; i < accounts; ++i, value -= 10) {
            if (i == playerPosition) {
                backend->SetStatistic(player, stat, value);
                continue;
            }
            const std::string other = LogIn("board-" + std::to_string(i));
            backend->SetStatistic(other, stat, value);
        }
        // The logins in the loop change who is logged in, so this one goes back to the screen's
        // player. A failed assertion here leaves only this helper, and the calling test runs on.
        ASSERT_FALSE(LogIn("social-screens-player").empty());
    }
    // One blocked tab in either group of tabs makes this false. A group without tabs does not
    // count against it.
    static bool TabsClickable(UI_LeaderboardController* board) {
        bool all = true;
        for (auto* tab : TabButtoner::GroupTabs(board->tabsID)) all = all && tab->isClickable;
        for (auto* tab : TabButtoner::GroupTabs(board->groupTabsID)) all = all && tab->isClickable;
        return all;
    }
    // A board without a genericUI counts as having no spinner, so a bare controller can be asked
    // too.
    static bool SpinnerUp(UI_LeaderboardController* board) {
        return board->genericUI && board->genericUI->currentSpinner.Get() != nullptr;
    }
};

// ---------------------------------------------------------------------------------------------
// The merged list

TEST_F(LeaderboardsTest, TopAndAroundEntriesMergeInPositionOrderWithASpacerForAGap) {
    auto* board = BareBoard();
    struct Case {
        const char* name;
        std::vector<sb::PlayerLeaderboardEntry> top, around;
        std::vector<std::string> shown;
    };
    std::vector<std::string> withGap = Ranks(1, 10);
    withGap.push_back("...");
    for (const auto& r : Ranks(50, 56)) withGap.push_back(r);
    // Positions 1 to 7 are all in the top ten and add nothing. Positions 8 to 14 overlap at 8 and
    // 9 and go on at 10, so there is no gap. Position 49 does not follow 9, so a spacer comes
    // between ranks 10 and 50. Without top entries no spacer is put before rank 50, as there is
    // nothing above it to be apart from.
    const Case cases[] = {
        {"inside the top", Entries(0, 9), Entries(1, 7), Ranks(1, 10)},
        {"just after the top", Entries(0, 9), Entries(8, 14), Ranks(1, 15)},
        {"far below the top", Entries(0, 9), Entries(49, 55), withGap},
        {"no top entries", {}, Entries(49, 55), Ranks(50, 56)},
        {"nothing at all", {}, {}, {}},
    };
    for (const Case& c : cases) {
        Merge(board, c.top, c.around);
        EXPECT_EQ(Shown(board), c.shown) << c.name;
    }

    // Colours alternate over rows and the spacer alike: the rows either side of it match.
    Merge(board, Entries(0, 9), Entries(49, 55));
    // Ten top rows, the spacer at index 10 and seven neighbours make 18. Indexes 9 and 11 are both
    // odd, so both rows have alternateColorA.
    ASSERT_EQ(board->generatedItems.size(), 18u);
    for (size_t i = 0; i < board->generatedItems.size(); ++i) {
        if (i == 10) continue;  // the spacer keeps its template's colour
        auto* row = board->generatedItems[i].Get();
        EXPECT_EQ(row->backgroundImage->color, i % 2 != 0 ? row->alternateColorA : row->alternateColorB) << i;
    }
    EXPECT_EQ(board->generatedItems[10]->textPosition.Get(), nullptr) << "the spacer gets no row set-up";
}

TEST_F(LeaderboardsTest, BadEntriesMergeWithoutHarm) {
    auto* board = BareBoard();
    // Positions out of order, repeated, negative and at both ends of the int range, given as the
    // top and the around list alike. Position 2147483647 has to show as rank 2147483648, which an
    // int cannot hold, so the rank must be worked out in a wider type.
    std::vector<sb::PlayerLeaderboardEntry> messy = {Entry(5),       Entry(3),      Entry(9), Entry(9),
                                                     Entry(-4),      Entry(-1),     Entry(0), Entry(INT_MAX),
                                                     Entry(INT_MIN), Entry(INT_MAX)};
    messy[1].Profile.reset();
    // The markup has to stay as plain characters while the escape character is dropped, which
    // leaves "<b>Boss</b>[2J".
    messy[2].DisplayName = "<b>Boss</b>\x1b[2J";
    Merge(board, messy, messy);
    EXPECT_FALSE(board->generatedItems.empty());
    std::vector<std::string> shown = Shown(board);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "2147483648"), shown.end()) << "rank past the int range";
    bool boss = false;
    for (auto& ref : board->generatedItems)
        if (auto* row = ref.Get(); row && row->textUserName) {
            EXPECT_EQ(row->textUserName->text.find('\x1b'), std::string::npos) << "no control characters";
            boss = boss || row->textUserName->text == "<b>Boss</b>[2J";
        }
    EXPECT_TRUE(boss) << "a name shows as the text it is";
}

// ---------------------------------------------------------------------------------------------
// Prizes

TEST(LeaderboardPrizeTableDefTest, TheLastMatchingRankRowWins) {
    LeaderboardPrizeTableDef table;
    // Ranks are 1-based with both ends included, while GetRankIndex takes a 0-based position.
    // Position 0 is rank 1 and matches rows 0 and 2, and the later one wins, giving 2. Position 9
    // is rank 10, the last of row 2, and position 10 is rank 11, which no row holds.
    table.ranks = {{1, 1, "a"}, {2, 3, "b"}, {1, 10, "c"}, {5, 4, "backwards"}, {INT_MIN, INT_MIN, "x"}};
    struct Case {
        int position, index;
    };
    // The row from INT_MIN to INT_MIN is there for the last two cases. Adding 1 to INT_MAX in an
    // int could wrap round to INT_MIN and match it, and comparing the position without adding 1
    // would match it for INT_MIN. Both have to give -1.
    const Case cases[] = {{0, 2}, {1, 2}, {2, 2}, {9, 2}, {10, -1}, {-1, -1}, {3, 2}, {INT_MAX, -1}, {INT_MIN, -1}};
    for (const Case& c : cases) EXPECT_EQ(table.GetRankIndex(c.position), c.index) << c.position;
    // Position 3 is rank 4, which is below the start, and position 4 is rank 5, which is past the
    // end. Between them they need both ends of the range to be checked.
    table.ranks = {{5, 4, "backwards"}};
    for (int p = 0; p < 8; ++p) EXPECT_EQ(table.GetRankIndex(p), -1) << "from past to matches nothing";
}

TEST_F(LeaderboardsTest, CupsFollowTheRankRowsAndNeverReadPastTheirPictures) {
    auto* board = BareBoard();
    LeaderboardPrizeTableDef table;
    // Five rank rows stand against three cup pictures, so a match on row 3 or 4 gives an index
    // past the last picture.
    table.ranks = {{1, 1, "chest.gold"}, {2, 3, "chest.silver"}, {1, 10, "chest.bronze"}, {11, 11, ""}, {12, 12, ""}};
    auto* row = board->AddLeaderboardItem(0);
    ASSERT_NE(row, nullptr);
    auto* cup = row->cupImage.Get();
    ASSERT_EQ(row->cupSprites.size(), 3u);
    struct Case {
        int position, type;
        bool withTable, shown;
        std::string sprite;
    };
    // Rank 1 matches rows 0 and 2 and rank 2 matches rows 1 and 2. The later row wins, so both
    // take picture 2, as does rank 10. Position 12 is rank 13, past every row, so its cup is
    // hidden. Type 0 hides the cup even though the table has a row for that rank.
    const Case cases[] = {
        {0, 1, true, true, row->cupSprites[2]},
        {1, 2, true, true, row->cupSprites[2]},
        {9, 1, true, true, row->cupSprites[2]},
        {12, 1, true, false, ""},
        {0, 0, true, false, ""},
    };
    for (const Case& c : cases) {
        // Cup and picture are put back for each case, because some paths leave them untouched and
        // the result of the case before would then pass for this one's.
        cup->gameObject()->SetActive(true);
        cup->sprite = "template";
        row->SetFromController("p", c.position, "n", 1, "", c.type, c.withTable ? &table : nullptr);
        EXPECT_EQ(cup->gameObject()->activeSelf(), c.shown) << c.position << " type " << c.type;
        if (c.shown) { EXPECT_EQ(cup->sprite, c.sprite) << c.position; }
    }
    // Rank row 3 (position 10) has no picture: the cup shows as it was, with one line said.
    eng::Log::ClearRecent();
    cup->sprite = "template";
    row->SetFromController("p", 10, "n", 1, "", 1, &table);
    EXPECT_TRUE(cup->gameObject()->activeSelf());
    EXPECT_EQ(cup->sprite, "template");
    EXPECT_EQ(eng::Log::Count("no cup picture"), 1);
    // A group-1 or group-2 row without a table leaves the cup as the template has it.
    cup->gameObject()->SetActive(true);
    row->SetFromController("p", 0, "n", 1, "", 1, nullptr);
    EXPECT_TRUE(cup->gameObject()->activeSelf());
}

TEST_F(LeaderboardsTest, ThePrizePanelFillsOnlyItsLinesAndCyclesEverySixSeconds) {
    Open(SystemConsts::scene_leaderboards);
    auto* board = Board();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->infoItems.size(), 3u);
    LeaderboardPrizeTableDef table;
    table.displayName = "Daily Bingos";
    table.statName = SystemConsts::playfabstat_daily_bingos;
    // Four rank rows for three lines: the fourth has no line to go to and must be left out.
    table.ranks = {{1, 1, "chest.gold"}, {2, 3, "no.such.item"}, {4, 10, "chest.bronze"}, {11, 20, "chest.bronze"}};
    // With one picture left, a look-up by the line's own place in the list, 2, falls past the end.
    // The sprite set next must then stay as it is.
    board->infoItems[2]->positionImages.resize(1);  // fewer rank pictures than lines
    board->infoItems[2]->positionImage->sprite = "kept";
    // Has to be set before ShowTab, since the panel is filled while the tab loads.
    GameVars::leaderboardPrizeTables.prizeTableDefs = {table};
    board->ShowTab(0);
    Settle();
    EXPECT_TRUE(board->prizeInfoHolderGO->activeSelf());
    EXPECT_EQ(board->infoItems[0]->infoText->text, "Rank 1 to 1");
    EXPECT_EQ(board->infoItems[2]->infoText->text, "Rank 4 to 10");
    EXPECT_EQ(board->infoItems[2]->positionImage->sprite, "kept");
    EXPECT_EQ(board->infoItems[0]->prizeInfoText->text, "Daily Bingos");
    EXPECT_TRUE(board->infoItems[0]->prizeImage->gameObject()->activeSelf());
    EXPECT_FALSE(board->infoItems[1]->prizeImage->gameObject()->activeSelf()) << "an unknown prize has no picture";

    // One line at a time, 6 s each, round the three lines.
    auto shown = [&] {
        // A line counts only if it is active and more than half opaque, so during a cross-fade the
        // fainter line is not counted.
        std::vector<int> lines;
        for (size_t i = 0; i < board->infoItems.size(); ++i)
            if (board->infoItems[i]->gameObject()->activeSelf() &&
                eng::ui::GroupAlpha(board->infoItems[i]->gameObject()) > 0.5f)
                lines.push_back(static_cast<int>(i));
        return lines;
    };
    // The samples are taken about 1, 7, 13 and 19 s into the cycle. With 6 s for each line these
    // fall in the first, second and third line's turn and then in the first one's again.
    RunSeconds(1.0f);
    EXPECT_EQ(shown(), std::vector<int>{0});
    RunSeconds(6.0f);
    EXPECT_EQ(shown(), std::vector<int>{1});
    RunSeconds(6.0f);
    EXPECT_EQ(shown(), std::vector<int>{2});
    RunSeconds(6.0f);
    EXPECT_EQ(shown(), std::vector<int>{0});

    // A board without a table: no panel, no routine.
    GameVars::leaderboardPrizeTables.prizeTableDefs.clear();
    board->ShowTab(1);
    Settle();
    EXPECT_FALSE(board->prizeInfoHolderGO->activeSelf());
    EXPECT_FALSE(board->prizeCR.valid());
}

// ---------------------------------------------------------------------------------------------
// The countdown

TEST_F(LeaderboardsTest, TimeLeftShowsForDailyAndWeeklyBoardsUntilTheirReset) {
    auto* board = BareBoard();
    auto* holder = eng::GameObject::Create("Holder", board->transform());
    holder->AddComponent<eng::RectTransform>();
    board->leaderboardTimeHolder = holder;
    board->leaderboardTimeText = holder->AddComponent<eng::Text>();
    using T = LeaderboardDef::TimeOutType;
    struct Case {
        T type;
        eng::TimeSpan left;
        std::string text;
    };
    // Days are put in front only when there are some: 1 day, 2 h, 3 min and 4 s give 01:02:03:04,
    // while 5 h, 6 min and 7 s give 05:06:07. A board of type None shows nothing even with a day
    // left, and a reset one second in the past hides the holder.
    const Case cases[] = {
        {T::Daily, eng::TimeSpan(1, 2, 3, 4), "Time Left 01:02:03:04"},
        {T::Weekly, eng::TimeSpan(0, 5, 6, 7), "Time Left 05:06:07"},
        {T::None, eng::TimeSpan(1, 0, 0, 0), ""},
        {T::Daily, eng::TimeSpan(0, 0, 0, -1), ""},
    };
    for (const Case& c : cases) {
        // tabIndex keeps its default here. The current group and tab set below have to point at
        // this def for its type to be found.
        LeaderboardDef def;
        def.groupIndex = 1;
        def.timeOutType = c.type;
        board->leaderboardDefs = {def};
        board->currentGroup = 1;
        board->currentTab = 0;
        // Taken from the server clock right before the call, with no frames run in between, so the
        // text can be compared to the second.
        board->nextResetTime = GameVars::GetServerDateTimeNow() + c.left;
        board->ShowLeaderboardTimes();
        EXPECT_EQ(board->leaderboardTimeText->text, c.text);
        EXPECT_EQ(holder->activeSelf(), !c.text.empty());
    }
    board->nextResetTime.reset();
    board->ShowLeaderboardTimes();
    EXPECT_FALSE(holder->activeSelf()) << "no reset reported";
}

// ---------------------------------------------------------------------------------------------
// The screen against the backend

TEST_F(LeaderboardsTest, OpensOnGroupOneTabZeroWithTheTopAndThePlayersNeighbours) {
    // Position 39 is rank 40. The around request brings the player with three neighbours on each
    // side, ranks 37 to 43, which leaves a gap after rank 10.
    SeedBoard(SystemConsts::playfabstat_daily_bingos, 60, 39);
    LeaderboardPrizeTableDef table;
    table.statName = SystemConsts::playfabstat_daily_bingos;
    table.ranks = {{1, 1, "chest.gold"}, {2, 3, "chest.silver"}, {4, 10, "chest.bronze"}};
    // Set before Open, because the screen loads its first board by itself when it starts.
    GameVars::leaderboardPrizeTables.prizeTableDefs = {table};
    Open(SystemConsts::scene_leaderboards);
    auto* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->currentGroup, 1);
    EXPECT_EQ(board->currentTab, 0);
    EXPECT_EQ(board->leaderboardName, SystemConsts::playfabstat_daily_bingos);
    EXPECT_EQ(board->leaderboardTitleText->text, "Daily Bingos");
    std::vector<std::string> expected = Ranks(1, 10);
    expected.push_back("...");
    for (const auto& r : Ranks(37, 43)) expected.push_back(r);
    EXPECT_EQ(Shown(board), expected);
    UI_LeaderboardItem* own = nullptr;
    for (auto& ref : board->generatedItems)
        if (ref && ref->playFabID == player) own = ref.Get();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->backgroundImage->color, own->isPlayerColor);
    EXPECT_EQ(own->textPosition->text, "40");
    EXPECT_FALSE(SpinnerUp(board));
    EXPECT_TRUE(TabsClickable(board));
    EXPECT_NE(board->leaderboardTimeText->text.find("Time Left "), std::string::npos) << "a daily board";
    // The seeded prize table gives the top ten cups.
    EXPECT_TRUE(board->generatedItems[0]->cupImage->gameObject()->activeSelf());
    // Rank 40 is past the last rank row, 4 to 10, so the player's own row has no cup.
    EXPECT_FALSE(own->cupImage->gameObject()->activeSelf());
}

TEST_F(LeaderboardsTest, TabsAreClickableExactlyWhileTheSpinnerIsOff) {
    // The player is last of twelve, so the top ten do not include them and ranks 11 and 12 can
    // come only from the around request.
    SeedBoard(SystemConsts::playfabstat_weekly_bingos, 12, 11);
    Open(SystemConsts::scene_leaderboards);
    auto* board = Board();
    // Injected after Open, so that the load done on opening goes through and the hold catches the
    // one of ShowTab(1).
    backend->InjectFault("GetLeaderboardAroundPlayer", Fault::Hold());
    board->ShowTab(1);
    RunFrames(3);
    EXPECT_TRUE(SpinnerUp(board));
    EXPECT_FALSE(TabsClickable(board));
    EXPECT_EQ(Shown(board), Ranks(1, 10)) << "the top rows are in while the neighbours wait";
    backend->ReleaseHeld();
    Settle();
    EXPECT_FALSE(SpinnerUp(board));
    EXPECT_TRUE(TabsClickable(board));
    EXPECT_EQ(Shown(board), Ranks(1, 12));
}

TEST_F(LeaderboardsTest, AFailedTopDownloadAsksNothingMoreAndEndsTheSpinner) {
    SeedBoard(SystemConsts::playfabstat_daily_bingos, 5, 2);
    Open(SystemConsts::scene_leaderboards);
    auto* board = Board();
    backend->InjectFault("GetLeaderboard", Fault::Http(500));
    // The hold works as a probe: an around request would be kept and counted, so a count of 0
    // means none was sent.
    backend->InjectFault("GetLeaderboardAroundPlayer", Fault::Hold());
    board->ShowTab(0);
    Settle();
    EXPECT_EQ(backend->HeldCount("GetLeaderboardAroundPlayer"), 0) << "no around-the-player request";
    EXPECT_TRUE(Shown(board).empty());
    EXPECT_FALSE(SpinnerUp(board));
    EXPECT_TRUE(TabsClickable(board));

    // A failed around-the-player download keeps the top rows.
    backend->ClearFaults();
    backend->InjectFault("GetLeaderboardAroundPlayer", Fault::ConnectionLost());
    board->ShowTab(0);
    Settle();
    EXPECT_EQ(Shown(board), Ranks(1, 5));
    EXPECT_FALSE(SpinnerUp(board));
}

TEST_F(LeaderboardsTest, ATabWithoutABoardDownloadsNothing) {
    Open(SystemConsts::scene_leaderboards);
    auto* board = Board();
    board->ShowGroup(2);
    Settle();
    EXPECT_EQ(board->leaderboardName, SystemConsts::playfabstat_daily_bingos_highroller);
    int shownTabs = 0;
    for (auto& tab : board->allTabs) shownTabs += tab->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownTabs, 1) << "group 2 has one board";
    backend->InjectFault("GetLeaderboard", Fault::Hold());
    // Group 2 has no board for tab 1. The load has to stop before its request, which the hold
    // above would otherwise keep and count.
    board->ShowTab(1);
    RunFrames(3);
    EXPECT_EQ(backend->HeldCount("GetLeaderboard"), 0);
    EXPECT_TRUE(Shown(board).empty());
    EXPECT_FALSE(SpinnerUp(board));
}

TEST_F(LeaderboardsTest, TheLaterOfTwoMatchingStartTabsDecides) {
    Open(SystemConsts::scene_leaderboards);
    auto* board = Board();
    // A previous screen's name exists only with at least two screens in the list.
    ASSERT_GE(GlobalUIController::screenList.size(), 2u);
    const std::string previous = GlobalUIController::GetPreviousScreenName();
    // The first and the last entry match the previous screen. The last one decides, so the board
    // starts on group 1, tab 1, and not on group 2.
    board->prevScreenStartTabs = {{previous, 2, 0}, {"elsewhere", 2, 0}, {previous, 1, 1}};
    // Opening the screen has already made its first group choice. The flag is set again so that
    // the start tabs are looked at once more.
    board->groupClickFirstTime = true;
    board->StartPostPlayfab();
    Settle();
    EXPECT_EQ(board->currentGroup, 1);
    EXPECT_EQ(board->currentTab, 1);
    EXPECT_EQ(board->leaderboardName, SystemConsts::playfabstat_weekly_bingos);
    // Later group changes start on tab 0.
    board->ShowGroup(1);
    EXPECT_EQ(board->currentTab, 0);
}

TEST_F(LeaderboardsTest, BackFromAProfileReloadsTheTabAtItsStoredPosition) {
    SeedBoard(SystemConsts::playfabstat_daily_bingos, 60, 39);
    Open(SystemConsts::scene_leaderboards);
    auto* board = Board();
    // A short list, so that the rows scroll on the test's tall screen.
    eng::AsRect(board->scrollRect->gameObject())->Stretch(40, 1300, 40, 460);
    board->ShowTab(0);
    Settle();
    // The stored and the visible position differ on purpose. If the reload stored the visible one
    // first, both checks at the end would find 0.8 instead of 0.25.
    board->scrollPositions[0] = 0.25f;
    board->scrollRect->SetVerticalNormalizedPosition(0.8f);  // where the player was
    ASSERT_NEAR(board->scrollRect->verticalNormalizedPosition(), 0.8f, 0.01f);
    // The row opens the profile overlay of its player.
    UI_LeaderboardItem* second = board->generatedItems[1].Get();
    second->ViewProfileClicked();
    EXPECT_EQ(ScreenTransfer::viewProfilePlayerID, second->playFabID);
    RunUntilIdle();
    RunSeconds(0.6f);
    ASSERT_EQ(GlobalUIController::overlayStack.size(), 1u);
    GlobalUIController::PopOverlay();
    RunUntilIdle();
    Settle();
    EXPECT_EQ(Shown(board).size(), 18u);
    EXPECT_NEAR(board->scrollRect->verticalNormalizedPosition(), 0.25f, 0.01f);
    EXPECT_NEAR(board->scrollPositions[0], 0.25f, 0.001f) << "the position is not stored first";
}

TEST_F(LeaderboardsTest, AFailedAvatarKeepsThePictureAndSaysSo) {
    // Every address is answered with 404, so the picture fails to load without a network being
    // used.
    eng::Http::SetResponder([](const std::string&) -> std::optional<eng::Http::Response> {
        eng::Http::Response r;
        r.code = 404;
        return r;
    });
    auto* board = BareBoard();
    auto* row = board->AddLeaderboardItem(0);
    row->playerImage->texture = "before";
    row->SetFromController("someone", 0, "n", 1, "https://pics.example/a.png", 0, nullptr);
    RunFrames(30);
    EXPECT_TRUE(eng::Log::Contains("Loaded texture null"));
    EXPECT_EQ(row->playerImage->texture, "before");
    EXPECT_FALSE(row->hasLoadedImage);
    // An address that is not a web address is never fetched: the built-in avatar shows.
    row->SetFromController("someone", 0, "n", 1, "file:///etc/passwd", 0, nullptr);
    EXPECT_NE(row->playerImage->texture, "before");
}

// ---------------------------------------------------------------------------------------------
// Mended faults

TEST_F(LeaderboardsTest, AChangeBeforeAnyTabDoesNoHarm) {
    auto* board = BareBoard();
    // OnChange gets a scroll rect to work with, so what is missing is the tab: currentTab is still
    // -1, which has no entry in scrollPositions.
    board->scrollRect = eng::GameObject::Create("Scroll", board->transform())->AddComponent<eng::ScrollRect>();
    eng::Log::ClearRecent();
    board->OnChange();
    EXPECT_EQ(board->currentTab, -1);
    EXPECT_TRUE(board->generatedItems.empty());
    EXPECT_EQ(eng::Log::Count("no scroll position to restore"), 1);
}

TEST_F(LeaderboardsTest, AGroupWithMoreBoardsThanTabsGivesTheExtraBoardNoTab) {
    Open(SystemConsts::scene_leaderboards);
    auto* board = Board();
    LeaderboardDef extra;
    extra.groupIndex = 1;
    // Tab 3 is past the tabs the screen has for a group. The log line names the board followed by
    // its group and tab, hence 1 / 3.
    extra.tabIndex = 3;
    extra.playfabID = "extra";
    board->leaderboardDefs.push_back(extra);
    eng::Log::ClearRecent();
    board->ShowGroup(1);
    EXPECT_EQ(eng::Log::Count("no tab left for extra : 1 / 3"), 1);
    Settle();
}

TEST_F(LeaderboardsTest, ASecondLoadDuringTheFirstShowsOneBoardsRows) {
    SeedBoard(SystemConsts::playfabstat_daily_bingos, 30, 20);
    Open(SystemConsts::scene_leaderboards);
    auto* board = Board();
    // Keeps the first load open while a second one of the same tab starts, so the first one's
    // neighbours arrive late. If both loads added their rows, the list would hold ranks twice.
    backend->InjectFault("GetLeaderboardAroundPlayer", Fault::Hold());
    board->OnChange();  // reloads tab 0: the around-the-player reply is held
    RunFrames(3);
    ASSERT_EQ(backend->HeldCount("GetLeaderboardAroundPlayer"), 1);
    board->OverlayPopped(SystemConsts::scene_view_profile);  // a second load of the same tab
    Settle();
    backend->ReleaseHeld();
    Settle();
    // Position 20 is rank 21, so its neighbours are ranks 18 to 24, with a gap after rank 10.
    std::vector<std::string> expected = Ranks(1, 10);
    expected.push_back("...");
    for (const auto& r : Ranks(18, 24)) expected.push_back(r);
    EXPECT_EQ(Shown(board), expected);
    EXPECT_FALSE(SpinnerUp(board));
}

}  // namespace

namespace {

TEST_F(LeaderboardsTest, AnAnswerThatDoesNotReadShowsNothingAndEndsTheSpinner) {
    Open(SystemConsts::scene_leaderboards);
    auto* board = Board();
    // The first answer holds a good entry but a reset time that cannot be read, and the entry must
    // not show either: an answer is taken whole or not at all. The second has text where the list
    // belongs, and the third breaks off in the middle.
    const char* answers[] = {
        R"({"code":200,"status":"OK","data":{"Leaderboard":[{"PlayFabId":"x","Position":0,"StatValue":1}],"NextReset":"soon"}})",
        R"({"code":200,"status":"OK","data":{"Leaderboard":"none"}})",
        R"({"code":200,"status":"OK","data":)",
    };
    for (const char* answer : answers) {
        backend->InjectFault("GetLeaderboard", Fault::BrokenAnswer(answer));
        board->ShowTab(0);
        Settle();
        EXPECT_TRUE(Shown(board).empty()) << answer;
        EXPECT_FALSE(SpinnerUp(board)) << answer;
        EXPECT_TRUE(TabsClickable(board)) << answer;
        // The board had loaded before with a readable answer, so an empty value means that no
        // earlier reset time is kept beside an empty list.
        EXPECT_FALSE(board->nextResetTime.has_value()) << answer;
    }
}

}  // namespace
