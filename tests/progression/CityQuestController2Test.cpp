/*
 * Tests the city street in two layers: the arithmetic that turns a litter total into area, fill
 * and chest, and the screen where tokens become a walk, chests and a leaderboard. The screen
 * fixture opens the scene with a chosen balance and total, and then moves the visit along: Walk
 * spends the tokens, TapBin starts the bin, and CloseStories dismisses the popups until the visit
 * waits for bingo. Chests are counted in the backend inventory, while progress is read from the
 * save state. A new screen needs its balance and total set before it starts.
 */
#include "progression/CityQuestController2.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameContent.h"
#include "backend/SystemConsts.h"
#include "bingo/BingoGameplaySettings.h"
#include "economy/CurrencySys.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Scene.h"
#include "platform/io/Files.h"
#include "platform/services/backend/Client.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "progression/CityQuestDB.h"
#include "progression/UI_StorylinePopup.h"
#include "progression/scenes/CityQuestContent.h"
#include "tests/progression/ProgressionTestWorld.h"
#include "tests/support/StandInScreen.h"

namespace {

using State = CityQuestController2::State;

class CityQuestAreaTest : public ProgressionTestWorld {};

// The authored street: 100 litter per area, three areas that come round again, 25 per chest.
TEST_F(CityQuestAreaTest, TheLitterTotalSelectsTheAreaAndItsShareAndTheAreasComeRoundAgain) {
    // For 299 litter: 299 / 100 gives area 2, the remaining 99 fill 0.99 of the bar, and 299 / 25
    // gives chest 11, which runs from 275 to 300. One more piece starts area 3, which shows as
    // index 0 again, and chest 12.
    struct Case {
        int litter;
        const char* area;
        int index;
        float fill;
        int chest;
    };
    for (const Case& c : {Case{0, "Harbour Street", 0, 0, 0}, Case{150, "Market Square", 1, 0.5f, 6},
                          Case{250, "Old Town", 2, 0.5f, 10}, Case{299, "Old Town", 2, 0.99f, 11},
                          Case{300, "Harbour Street", 0, 0, 12}, Case{310, "Harbour Street", 0, 0.1f, 12}}) {
        GameVars::saveState.cityQuest.litterTotal = c.litter;
        EXPECT_EQ(CityQuestController2::GetAreaName(), c.area) << c.litter;
        EXPECT_EQ(CityQuestDB::GetCurrentAreaIndex(), c.index) << c.litter;
        EXPECT_NEAR(CityQuestController2::GetAreaFillBarValue(), c.fill, 1e-5) << c.litter;
        EXPECT_EQ(CityQuestDB::GetCurrentChestAreaInfinite(), c.chest) << c.litter;
        EXPECT_EQ(CityQuestDB::GetAmountForCurrentChestAreaA(), c.chest * 25) << c.litter;
        EXPECT_EQ(CityQuestDB::GetAmountForCurrentChestAreaB(), (c.chest + 1) * 25) << c.litter;
    }
    // The total is still 310 from the last case, so the running number is 310 / 100 = 3 although
    // the index has gone back to 0.
    EXPECT_EQ(CityQuestDB::GetCurrentAreaInfinite(), 3) << "the area number keeps counting";
}

TEST_F(CityQuestAreaTest, NoAreasOrNoLitterPerAreaGiveNoNameAndAnEmptyBar) {
    // A default database has no areas. Even with 40 litter collected, the questions below answer
    // with an empty name or zero.
    CityQuestDB empty;
    CityQuestDB::Provide(empty);
    GameVars::saveState.cityQuest.litterTotal = 40;
    EXPECT_EQ(CityQuestController2::GetAreaName(), "");
    EXPECT_EQ(CityQuestController2::GetAreaFillBarValue(), 0);
    EXPECT_EQ(CityQuestDB::GetCurrentChestAreaInfinite(), 0);
    EXPECT_EQ(CityQuestDB::GetCurrentAreaIndex(), 0);
}

// A database the street can't be built from is refused as a whole, with one log line.
TEST_F(CityQuestAreaTest, ADatabaseWithoutLitterCountsAreasOrRoadPiecesIsRefusedAtLoad) {
    struct Case {
        int perChest, perArea;
        std::vector<CityQuestSegmentArea> areas;
        const char* why;
    };
    // One area with one road piece is enough to be valid, so a case that uses it fails just for
    // the number or list it changes.
    const std::vector<CityQuestSegmentArea> sound = {{"A", {"city_segment_harbour"}}};
    for (const Case& c :
         {Case{0, 100, sound, "numLittersPerChest is 0"}, Case{-3, 100, sound, "numLittersPerChest is -3"},
          Case{10, 0, sound, "numLittersPerArea is 0"}, Case{10, 100, {}, "no areas"},
          Case{10, 100, {{"A", {"x"}}, {"Empty", {}}}, "area 1 ('Empty') has no road pieces"}}) {
        // Clears earlier lines, so the log check below can't match the refusal of a previous case.
        eng::Log::ClearRecent();
        CityQuestDB db = *CityQuestDB::Get();
        db.numLittersPerChest = c.perChest;
        db.numLittersPerArea = c.perArea;
        db.areas = c.areas;
        CityQuestDB::Provide(db);
        EXPECT_EQ(CityQuestDB::Get(), nullptr) << c.why;
        EXPECT_TRUE(eng::Log::Contains(std::string("CityQuestDB refused: ") + c.why)) << c.why;
        // Drops the refused database. Until then Get answers null, and the next turn dereferences
        // Get to make its copy.
        CityQuestDB::Unload();
    }
    EXPECT_NE(CityQuestDB::Get(), nullptr) << "the shipped database is sound";
}

// ---------------------------------------------------------------- the screen

constexpr const char* kStart = "scene_city_test_start";

// 10 litter per chest, the shipped screen and templates, a logged-in player.
class CityQuestScreenTest : public ProgressionTestWorld {
protected:
    void SetUp() override {
        ProgressionTestWorld::SetUp();
        CityQuestDB db = *CityQuestDB::Get();
        // Only the chest size changes; an area still takes 100 litter. With 10 per chest, a short
        // walk can cross one or two chest limits.
        db.numLittersPerChest = 10;
        CityQuestDB::Provide(db);
        GlobalUIController::ResetState();
        tollymere::RegisterSharedTemplates();
        CityQuestContent::RegisterScenes();
        for (const char* scene : {kStart, SystemConsts::scene_prelevel_and_powerups})
            RegisterStandInScreen(scene, std::string(scene) + " stand-in");
        player = LogIn("city-player");
        ASSERT_FALSE(player.empty());
        ASSERT_TRUE(OpenScreen(kStart));
        GlobalUIController::screenName = kStart;
        Idle();
    }
    // Waits until buttons can be pressed and no scene is loading, then gives the screen two more
    // frames to settle.
    void Idle() {
        RunUntil([] { return GlobalUIController::canPressButton && !eng::SceneManager::IsLoading(); }, 120);
        RunFrames(2);
    }
    // The screen as a player reaches it, with this balance and litter total.
    void Open(int tokens, int litter) {
        // Tokens and total are set before the screen starts, because it lays out its litter from
        // them: 5 tokens give 5 pieces on the road.
        CurrencySys::SetCurrencyDebug(CurrencyType::CityQuestTokens, tokens);
        GameVars::saveState.cityQuest.litterTotal = litter;
        ScreenTransfer::hasComeFromUI = true;
        GlobalUIController::StartScreen(SystemConsts::scene_city_quest, true);
        RunFrames(1);
        Idle();
        // The scene being loaded isn't enough: the controller sets isReady on its own, and the
        // tests need it before they press anything.
        ASSERT_TRUE(RunUntil([this] { return Screen() && Screen()->isReady; }, 300));
        RunSeconds(0.5f);  // the loading curtain lifts
    }
    // Looks the controller up on each call, since it goes away with its scene. It gives null once
    // the player has left, and a pointer kept from an earlier visit must not be used after that.
    CityQuestController2* Screen() { return eng::FindObjectOfType<CityQuestController2>(); }
    // Spends the whole balance and waits for the walk to end. A walk that earned a chest stops at
    // WaitingForBinClick, and the test has to tap the bin to go on.
    void Walk() {
        Screen()->ApplyTicketsPressed();
        ASSERT_TRUE(RunUntil([this] { return Screen()->state != State::Advancing; }, 1200));
        RunFrames(2);
    }
    int Chests() {
        // Chests are granted through backend requests, so the inventory is read after the last one
        // has come back. Read earlier, it could miss a chest.
        RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 120);
        int n = 0;
        for (const auto& item : backend->Inventory(player))
            if (item.ItemId == "chest.bronze") n += item.RemainingUses.value_or(1);
        return n;
    }
    // Taps the bin where the street camera shows it, as a player would.
    void TapBin() {
        // ASSERT macros return from the function they stand in, which is why helpers that use them
        // return void.
        ASSERT_NE(Screen()->bin.Get(), nullptr);
        // Goes through the camera and hit testing instead of calling LitterBinClicked, so the test
        // also proves that nothing covers the bin. The point lies 0.6 above the bin's own
        // position.
        eng::GameObject* hit = ClickWorldPoint(Screen()->bin->transform()->position() + eng::Vector3{0, 0.6f, 0});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name, "Litter Bin");
        RunFrames(1);
    }
    // Closes story popups as they come until the visit ends; answers how many there were.
    int CloseStories() {
        int stories = 0;
        // The guard caps the loop at ten turns, so a visit that never reaches WaitingForBingo
        // fails the test's count instead of hanging.
        for (int guard = 0; guard < 10 && Screen()->state != State::WaitingForBingo; ++guard) {
            RunUntil(
                [this] {
                    // Either event ends the wait. If the visit ended without another popup, the
                    // search below finds none and the loop stops.
                    return eng::FindObjectOfType<UI_StorylinePopup>() != nullptr ||
                           Screen()->state == State::WaitingForBingo;
                },
                900);
            if (auto* popup = eng::FindObjectOfType<UI_StorylinePopup>()) {
                ++stories;
                // Gives the popup time to open before the click and time to go away after it; a
                // popup still there on the next turn would be counted twice.
                RunSeconds(1.5f);
                eng::ui::Click(popup->buttonOK->gameObject());
                RunSeconds(0.5f);
            }
        }
        return stories;
    }
    bool Shown(const eng::Ref<Buttoner>& b) { return b && b->gameObject()->activeInHierarchy(); }

    std::string player;
};

TEST_F(CityQuestScreenTest, FiveTokensFromEightCollectNineToThirteenAndTheTenthGrantsAChestAtOnce) {
    // 8 + 5 = 13 crosses the chest limit at 10 once, and the next limit is 20.
    Open(5, 8);
    CityQuestController2* s = Screen();
    EXPECT_EQ(s->state, State::WaitingToAdvance);
    EXPECT_TRUE(Shown(s->buttonApplyTokens));
    EXPECT_FALSE(Shown(s->buttonPlayBingo));
    EXPECT_EQ(s->litterPickups.size(), 5u);
    EXPECT_EQ(s->litterAmountText->text, "8 / 10");
    Walk();
    EXPECT_EQ(GameVars::saveState.cityQuest.litterTotal, 13);
    EXPECT_EQ(s->litterCollectedThisRound, 5);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::CityQuestTokens), 0);
    EXPECT_EQ(s->numPrizesAwardedThisRound, 1);
    EXPECT_EQ(GameVars::saveState.cityQuest.numPrizesAwarded, 1);
    EXPECT_EQ(Chests(), 1) << "granted the moment it was earned, before the bin";
    EXPECT_EQ(s->state, State::WaitingForBinClick);
    EXPECT_TRUE(s->tapATrashCanSign->activeInHierarchy());
    RunFrames(30);
    EXPECT_EQ(s->state, State::WaitingForBinClick) << "the bin waits for its tap";

    TapBin();
    EXPECT_EQ(s->state, State::BinFilling);
    EXPECT_FALSE(s->tapATrashCanSign->activeInHierarchy());
    EXPECT_EQ(CloseStories(), 1);
    EXPECT_EQ(s->binLitterGenerated, 100);
    EXPECT_EQ(s->bin.Get(), nullptr);
    EXPECT_EQ(eng::Find("CityQuest/Litter Bin"), nullptr) << "the bin is gone with the visit";
    EXPECT_EQ(Chests(), 1) << "the story only tells of the chest";
    EXPECT_TRUE(Shown(s->buttonPlayBingo));
    // 13 litter is in the second chest, so the text shows its upper limit: (13 / 10 + 1) * 10 =
    // 20.
    EXPECT_EQ(s->litterAmountText->text, "13 / 20");
}

TEST_F(CityQuestScreenTest, TwentyFiveTokensFromNothingGrantTwoChestsOnTheWayAndTellOfBothAfterTheTap) {
    // A walk from 0 to 25 passes 10 and 20, which makes two chests and later two stories.
    Open(25, 0);
    Walk();
    EXPECT_EQ(GameVars::saveState.cityQuest.litterTotal, 25);
    EXPECT_EQ(Screen()->numPrizesAwardedThisRound, 2);
    EXPECT_EQ(Chests(), 2);
    TapBin();
    EXPECT_EQ(CloseStories(), 2);
    EXPECT_EQ(Chests(), 2);
}

TEST_F(CityQuestScreenTest, AVisitEndedBeforeTheTapKeepsBothChestsAndTheTotalAndTheNextShowsNoBin) {
    Open(25, 0);
    Walk();
    ASSERT_EQ(Screen()->state, State::WaitingForBinClick);
    GlobalUIController::StartScreen(kStart, false);  // the player leaves (or the app closes)
    RunFrames(1);
    Idle();
    ASSERT_EQ(Screen(), nullptr);
    EXPECT_EQ(Chests(), 2);
    // Starts from a fresh object and reads the file over it, so the values prove what was written
    // to disk and not just what is in memory.
    SaveState_GameVars saved;
    ASSERT_TRUE(SaveData::ReadSaveFileOver(saved));
    EXPECT_EQ(saved.cityQuest.litterTotal, 25);
    EXPECT_EQ(saved.cityQuest.numPrizesAwarded, 2);

    // Opened by hand because Open would set the tokens and the total again, and this visit has to
    // use what the last one left behind.
    ScreenTransfer::hasComeFromUI = true;
    GlobalUIController::StartScreen(SystemConsts::scene_city_quest, true);
    RunFrames(1);
    Idle();
    ASSERT_TRUE(RunUntil([this] { return Screen() && Screen()->isReady; }, 300));
    RunFrames(2);
    // The tokens were spent on the first visit, so there is nothing to walk. The chests were
    // granted then too, and the count stays at 2.
    EXPECT_EQ(Screen()->state, State::WaitingForBingo);
    EXPECT_EQ(Screen()->bin.Get(), nullptr);
    EXPECT_EQ(Chests(), 2);
}

TEST_F(CityQuestScreenTest, NoTokensGoStraightToPlayAndStillWriteBothStatistics) {
    Open(0, 17);
    RunFrames(2);
    CityQuestController2* s = Screen();
    EXPECT_EQ(s->state, State::WaitingForBingo);
    EXPECT_TRUE(Shown(s->buttonPlayBingo));
    EXPECT_FALSE(Shown(s->buttonApplyTokens));
    EXPECT_TRUE(s->litterPickups.empty());
    // The statistics are written in the background, so the test waits until the total has arrived.
    ASSERT_TRUE(RunUntil([this] { return backend->Statistic(player, "city_quest_total").has_value(); }, 600));
    // -1 stands for a statistic that was never written, which keeps it apart from a real 0. The
    // daily value is 0 because nothing was collected, while the total still reports 17.
    EXPECT_EQ(backend->Statistic(player, "city_quest_daily").value_or(-1), 0);
    EXPECT_EQ(backend->Statistic(player, "city_quest_total").value_or(-1), 17);

    s->ApplyTicketsPressed();
    EXPECT_EQ(s->state, State::WaitingForBingo) << "apply does nothing outside WaitingToAdvance";
    EXPECT_TRUE(Click("CityQuestScreen/Play"));
    EXPECT_EQ(BingoGameplaySettings::mode, GameplayMode::CityQuest);
    RunFrames(1);
    Idle();
    EXPECT_NE(eng::SceneManager::GetSceneByName(SystemConsts::scene_prelevel_and_powerups), nullptr);
}

TEST_F(CityQuestScreenTest, OnePieceLiesOneAheadAndTwentyLieEvenlyFromOneToTwenty) {
    struct Case {
        int tokens;
        float first, last;
    };
    // First and last give the distance ahead of the avatar. With 20 tokens, piece i lies at 1 + i,
    // so the last one, i = 19, lies at 20.
    for (const Case& c : {Case{1, 1, 1}, Case{20, 1, 20}}) {
        Open(c.tokens, 0);
        CityQuestController2* s = Screen();
        ASSERT_EQ(s->litterPickups.size(), static_cast<size_t>(c.tokens));
        const float z0 = s->avatar->transform()->localPosition.z;
        for (size_t i = 0; i < s->litterPickups.size(); ++i) {
            const eng::Vector3 p = s->litterPickups[i]->transform()->localPosition;
            EXPECT_NEAR(p.z - z0, c.first + static_cast<float>(i), 1e-4) << c.tokens << " piece " << i;
            // Pieces may be scattered sideways, but at most 1 from the middle of the road.
            EXPECT_LE(std::abs(p.x), 1.0f);
        }
        EXPECT_NEAR(s->litterPickups.back()->transform()->localPosition.z - z0, c.last, 1e-4);
        s->LitterBinClicked();
        EXPECT_EQ(s->state, State::WaitingToAdvance) << "a bin tap before any bin does nothing";
        // Leaves the screen so that the next case opens a new one with its own balance.
        GlobalUIController::StartScreen(kStart, false);
        RunFrames(1);
        Idle();
    }
}

TEST_F(CityQuestScreenTest, TheRoadKeepsItsPiecesAliveByRecyclingOnePastTheNearEnd) {
    Open(3, 0);
    CityQuestController2* s = Screen();
    ASSERT_EQ(s->segments.size(), static_cast<size_t>(s->numSegments));
    // The pieces lie end to end: piece i starts at i times the length of one piece.
    for (size_t i = 0; i < s->segments.size(); ++i)
        EXPECT_FLOAT_EQ(s->segments[i]->transform()->localPosition.z, s->segSizeZ * static_cast<float>(i));
    s->ApplyTicketsPressed();
    RunFrames(1);
    // 200 steps of 0.1 make 20 seconds. Pieces are reused during the walk, so their number must
    // still be numSegments afterwards, neither growing nor running out.
    for (int i = 0; i < 200; ++i) s->Step(0.1f);  // far past the walk's end: the road stops with it
    EXPECT_EQ(s->segments.size(), static_cast<size_t>(s->numSegments));
    EXPECT_GE(s->walkDistance, s->distanceToWalk);
}

// ---------------------------------------------------------------- the leaderboard

svc::backend::PlayerLeaderboardEntry Entry(const std::string& id, int value) {
    // Every name carries a terminal escape sequence, so any row built from an entry can show that
    // control characters are taken out.
    svc::backend::PlayerLeaderboardEntry e;
    e.PlayFabId = id;
    e.DisplayName = "Name\x1b[2J" + id;
    e.StatValue = value;
    return e;
}

// Reads the rows in the order of the holder's children and writes each as value/id, such as 7/a.
// Children that aren't leaderboard rows are skipped.
std::vector<std::string> RowsFromTop(CityQuestController2* s) {
    std::vector<std::string> out;
    eng::Transform* holder = s->progressHolderGO->transform();
    for (int i = 0; i < holder->childCount(); ++i)
        if (auto* row = holder->GetChild(i)->gameObject()->GetComponent<CityQuestLeaderboardItem>())
            out.push_back(row->textValue->text + "/" + row->id);
    return out;
}

TEST_F(CityQuestScreenTest, RowsShowFromTheHighestValueDownWithTheHigherIdFirstOnATie) {
    Open(0, 0);
    CityQuestController2* s = Screen();
    // The input is out of order on purpose. The two entries with 5 tie, and b goes above a; the
    // entry with 9 would be on top but has no id.
    s->AddItemsFromResult({Entry("b", 5), Entry("a", 7), Entry("a", 5), Entry("", 9)});
    EXPECT_EQ(RowsFromTop(s), (std::vector<std::string>{"7/a", "5/b", "5/a"})) << "the entry without an id is dropped";
    auto* row = s->leaderboardList[0].Get();
    EXPECT_EQ(row->textName->text.find('\x1b'), std::string::npos) << "no control characters from outside";
    EXPECT_FALSE(row->hasLoadedImage);
}

// Picture addresses come from other players: only web addresses are fetched; anything else shows
// the stand-in picture for the player.
TEST_F(CityQuestScreenTest, AnAvatarAddressThatIsNotAWebAddressIsNeverReadAndTheStandInShows) {
    Open(0, 0);
    CityQuestController2* s = Screen();
    auto entry = Entry("c", 3);
    entry.Profile = svc::backend::PlayerProfileModel{};
    entry.Profile->AvatarUrl = "file:///etc/passwd";
    s->AddItemsFromResult({entry});
    ASSERT_EQ(s->leaderboardList.size(), 1u);
    // A few frames in which a picture could have been loaded, so the checks below don't pass
    // merely because they came too early.
    RunFrames(5);
    auto* row = s->leaderboardList[0].Get();
    EXPECT_FALSE(row->hasLoadedImage);
    EXPECT_EQ(row->playerImage->texture, GlobalDatabase::Get()->GetAvatarFromId("c"));
}

TEST_F(CityQuestScreenTest, AShortBoardShowsNoRowsAndAFullOneCountsTheOwnRowUpPerPiece) {
    // Set before the screen opens, so the board it loads already holds the player with 4.
    backend->SetStatistic(player, "city_quest_total", 4);
    Open(3, 4);
    CityQuestController2* s = Screen();
    RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 300);
    EXPECT_FALSE(s->hasLeaderboard) << "one entry where five were asked for";
    EXPECT_EQ(RowsFromTop(s).size(), 0u);

    // Asking for one entry makes the same single-entry board a full one, and now its rows are
    // shown.
    s->numLeaderboardItemsToLoad = 1;
    s->LoadLeaderboard("city_quest_total");
    ASSERT_TRUE(RunUntil([s] { return s->hasLeaderboard; }, 300));
    ASSERT_NE(s->playerLeaderboardItem.Get(), nullptr);
    EXPECT_TRUE(s->playerLeaderboardItem->playerMarkerGO->activeSelf());
    EXPECT_EQ(RowsFromTop(s), (std::vector<std::string>{"4/" + player}));
    Walk();
    // Three tokens collect three pieces, and the own row goes from 4 to 7.
    EXPECT_EQ(RowsFromTop(s), (std::vector<std::string>{"7/" + player}));
}

}  // namespace
