/*
 * Ends bingo games in a simulated game world and checks what the level-over step leaves behind:
 * prize lines, balances, saved and backend statistics, notices, ads and the next screen. A test
 * sets tuning values and save state, enters a game, writes the static result tally and then calls
 * EndGame, after which the level-over object works out and pays the prizes while its pot and cards
 * animate. Tuning, tally, save state and screen transfer data are shared statics, so values set
 * before a game reach the code under test without being passed. Payments, saves and animations
 * need frames to run, so checks on them follow RunFrames, RunSeconds or RunUntil. The first
 * fixture logs a player in and reads balances and statistics back from the backend; the second
 * installs local ad services.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "backend/SystemConsts.h"
#include "progression/IngotQuestDB.h"
#include "progression/UI_IngotQuestPattern.h"
#include "bingo/BingoCollectible.h"
#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoGameplaySettings.h"
#include "bingo/BingoPotController.h"
#include "bingo/EndLevelWinCard.h"
#include "bingo/IngameBoostCard.h"
#include "bingo/IngameHud.h"
#include "economy/AdController.h"
#include "economy/BoostersSys.h"
#include "economy/MaxSDKHandler.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/io/DateTime.h"
#include "platform/services/LocalServices.h"
#include "economy/CurrencyDB.h"
#include "economy/CurrencySys.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/core/KXUtils.h"
#include "platform/io/Files.h"
#include "progression/ChallengesSys.h"
#include "progression/CreaturesSys.h"
#include "progression/FeaturesSys.h"
#include "progression/GameEventSys.h"
#include "progression/PictureAlbumSys.h"
#include "progression/UI_StorylinePopup.h"
#include "progression/UnlocksDB.h"
#include "tests/bingo/GameScreenWorld.h"

namespace {

namespace sb = svc::backend;

// Fixture for tests that need a logged-in player and known prize factors. A test may still
// override the tuning in its body, as long as it does so before the results are computed.
class LevelOverTest : public GameScreenWorld {
protected:
    // The base set-up runs first because Tuning and LogIn work on the world it creates. A failed
    // login is fatal here, so no test body runs with an empty player id.
    void SetUp() override {
        GameScreenWorld::SetUp();
        RemoteSettingsData2& t = Tuning();
        t.lo_IslandQuest_ticketX = 4;
        t.lo_IslandQuest_tokenX = 5;
        t.costs_island_winPerBingo = 10;
        // Bet level index 2 goes with a factor of 3 in the expected prizes below, for example 6
        // tickets * 4 * 3 = 72. Changing the index changes nearly all the expected totals.
        GameVars::saveState.progress.betLevelIndex = 2;
        player = LogIn();
        ASSERT_FALSE(player.empty());
    }
    std::string player;
    static void SetTally(int tickets, int tokens, int bingos) {
        BingoGameResultTally::numTickets = tickets;
        BingoGameResultTally::numTokens = tokens;
        BingoGameResultTally::numBingos = bingos;
    }
    // Enters a game of the mode and ends it at once with the tally given, as the end countdown does.
    bool EndGameWith(GameplayMode mode, int tickets, int tokens, int bingos) {
        // The mode is passed as a hook for EnterGame to apply, and the tally is written after
        // entry so that nothing done while entering can overwrite it. A false result means that
        // the game could not be entered or the level-over screen did not show, hence the
        // ASSERT_TRUE around the calls.
        if (!EnterGame([mode] { BingoController::Inst()->test_gameplayMode = mode; })) return false;
        SetTally(tickets, tokens, bingos);
        Controller()->EndGame();
        return LevelOverShown();
    }
    // Keeps the order of the lines, so a result can be compared with a list such as {72, 45, 60}.
    static std::vector<int> Totals(const std::vector<WinCardData>& lines) {
        std::vector<int> totals;
        for (const auto& line : lines) totals.push_back(line.GetTotalForCard());
        return totals;
    }
    // The backend's balance for a server currency, the local one for the others.
    int Balance(CurrencyType type) {
        // Without a database or a definition for the type the local balance is returned. Reading a
        // server currency from the backend shows that a payment really arrived there and not just
        // in the local copy.
        const CurrencyDB* db = CurrencyDB::Get();
        const CurrencyDef* def = db ? db->GetCurrencyDef(type) : nullptr;
        if (def && def->IsServerCurrency()) return backend->Balance(player, def->playfabCurrencyCode);
        return CurrencySys::GetCurrency(type);
    }
    // An empty optional means the statistic has no value for the player, which differs from a
    // stored 0; several tests rely on that to show that nothing was written. The parameter hides
    // the member of the same name.
    std::optional<int> BackendStat(const std::string& player, const std::string& name) {
        return backend->Statistic(player, name);
    }
};

TEST_F(LevelOverTest, IslandQuestPrizeLinesHaveTheirExactValuesAndArePaidAtOnce) {
    // Balances are read before the game so that the checks measure what was added and do not
    // depend on what a new player starts with.
    const int island = Balance(CurrencyType::IslandQuestTokens);
    const int coins = Balance(CurrencyType::Coins);
    const int bingoTokens = Balance(CurrencyType::BingoTokens);
    ASSERT_TRUE(EndGameWith(GameplayMode::IslandQuest, 6, 3, 2));
    // Gives the payment calls time to be answered before the balances are read.
    RunFrames(10);
    const auto& lines = LevelOver()->winCardDataList;
    ASSERT_EQ(lines.size(), 3u);
    // Count * tuning factor * 3 for the bet level: 6 * 4 * 3 = 72, 3 * 5 * 3 = 45 and 2 * 10 * 3 =
    // 60.
    EXPECT_EQ(Totals(lines), (std::vector<int>{72, 45, 60}));
    EXPECT_EQ(lines[0].type, CurrencyType::IslandQuestTokens);
    EXPECT_EQ(lines[1].type, CurrencyType::Coins);
    EXPECT_EQ(lines[2].type, CurrencyType::BingoTokens);
    EXPECT_EQ(LevelOver()->questAmtWon, 72);
    EXPECT_EQ(Balance(CurrencyType::IslandQuestTokens), island + 72);
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 45);
    EXPECT_EQ(Balance(CurrencyType::BingoTokens), bingoTokens + 60);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), coins + 45) << "the mirror follows the answer";
    EXPECT_EQ(GameVars::saveState.stats.CO_won_normal, 45);
    EXPECT_EQ(GameVars::saveState.stats.BT_won_normal, 60);
}

TEST_F(LevelOverTest, ABoosterRaisesTheValueOfOneItemCutToAWholeNumberBeforeTheCount) {
    Tuning().lo_IslandQuest_tokenX = 5;
    Tuning().boosts_tokenMultiplier = 1.5f;
    BoostersSys::BuyBooster(BoosterType::TokenBonus, 600);
    BingoGameplaySettings::mode = GameplayMode::IslandQuest;
    SetTally(0, 3, 0);
    // No game has been entered yet, so LevelOver is expected to be null and the empty list is
    // taken. Had the object existed, three lines would have come back and the last check would
    // fail.
    const auto lines = LevelOver() ? LevelOver()->AutoPlay_CalcResults() : std::vector<WinCardData>{};
    ASSERT_TRUE(EnterGame());
    SetTally(0, 3, 0);
    const auto computed = LevelOver()->AutoPlay_CalcResults();
    ASSERT_EQ(computed.size(), 3u);
    EXPECT_EQ(computed[1].multiplier, 15);
    // The item value is 5 * 3 = 15, and 15 * 1.5 = 22.5 is cut to 22 before it is multiplied by
    // the 3 tokens, giving 66. Cutting after the count would give 67 from 67.5.
    EXPECT_EQ(computed[1].GetMultiplier(), 22) << "the whole part of 22.5";
    EXPECT_EQ(computed[1].GetTotalForCard(), 66);
    EXPECT_TRUE(lines.empty());
}

TEST_F(LevelOverTest, InHighRollerModesNoBoosterChangesAPrizeOrShowsABadge) {
    Tuning().lo_HR_tokenX = 5;
    Tuning().boosts_tokenMultiplier = 2;
    Tuning().boosts_ticketMultiplier = 2;
    Tuning().boosts_bingoTokenMultiplier = 2;
    // All three boosters are active and would double their lines, so an unchanged multiplier shows
    // that the mode suppresses them.
    for (BoosterType b : {BoosterType::TicketBonus, BoosterType::TokenBonus, BoosterType::BingoBonus})
        BoostersSys::BuyBooster(b, 600);
    ASSERT_TRUE(EndGameWith(GameplayMode::HighRoller_Standard, 2, 3, 1));
    for (const auto& line : LevelOver()->winCardDataList) EXPECT_EQ(line.GetMultiplier(), line.multiplier);
    EXPECT_EQ(LevelOver()->winCardDataList[1].GetTotalForCard(), 3 * 15);
    // The pot opens for 2 s before the cards are made, so 3 s is enough for both cards and badges
    // to exist if there were any badges.
    RunSeconds(3);
    EXPECT_EQ(LevelOver()->winCards.size(), 3u);
    EXPECT_TRUE(eng::FindObjectsOfType<IngameBoostCard>().empty());
}

TEST_F(LevelOverTest, TheIngotQuestsPowerupLineIsPaid) {
    Tuning().lo_ingotQuest_ticketX = 2;
    const int powerups = Balance(CurrencyType::Powerups);
    ASSERT_TRUE(EndGameWith(GameplayMode::IngotQuest, 5, 0, 0));
    RunFrames(10);
    // In this mode the ticket line pays powerups instead of a quest currency: 5 tickets * 2 * 3 =
    // 30.
    ASSERT_EQ(LevelOver()->winCardDataList[0].type, CurrencyType::Powerups);
    EXPECT_EQ(LevelOver()->winCardDataList[0].GetTotalForCard(), 5 * 2 * 3);
    EXPECT_EQ(Balance(CurrencyType::Powerups), powerups + 30);
}

TEST_F(LevelOverTest, IngotsFoundShowTheirPatternAndCountInTheIngotQuestOnly) {
    GameVars::saveState.ingotQuest.patternDefIndex = 1;
    struct Case {
        GameplayMode mode;
        int collected;
    };
    // The notice is expected in both modes; the saved counter is what tells them apart. It carries
    // over from the first game to the second, so it must read 2 after the island game, where
    // adding that game's 2 patterns would make it 4.
    for (const Case& c : {Case{GameplayMode::IngotQuest, 2}, Case{GameplayMode::IslandQuest, 2}}) {
        // The flag is static and outlives a game, so it is cleared before entering again. This
        // makes the game start directly, with the mode taken from test_gameplayMode.
        ScreenTransfer::hasComeFromUI = false;
        ASSERT_TRUE(EnterGame([&] { BingoController::Inst()->test_gameplayMode = c.mode; }));
        BingoGameResultTally::numPatterns = 2;
        Controller()->EndGame();
        IngameHud* hud = Links()->hud.Get();
        EXPECT_TRUE(hud->patternsGO->activeSelf());
        EXPECT_EQ(hud->patternsTextTitle->text, "INGOTS");
        EXPECT_EQ(hud->patternsTextInfo->text, "2 Plus Sign collected");
        // The notice draws the pattern: one cell per tick, shown where the tick is set.
        ASSERT_TRUE(hud->patternsImage.Get());
        const BingoLineDef* plus = IngotQuestDB::Get()->GetPattern(1);
        // The sizes must match before the loop, which indexes both lists by the same i.
        ASSERT_EQ(hud->patternsImage->images.size(), plus->tickArraySaved.size());
        for (size_t i = 0; i < plus->tickArraySaved.size(); ++i)
            EXPECT_EQ(hud->patternsImage->images[i]->gameObject()->activeSelf(), plus->tickArraySaved[i]) << i;
        EXPECT_EQ(GameVars::saveState.ingotQuest.numIngotsCollected, c.collected) << ToString(c.mode);
    }
}

TEST_F(LevelOverTest, PrizeCardsCountUpOverTwoSecondsInWholeSteps) {
    struct Case {
        int total, step;
        float wait;
    };
    // The wait is 2 s * step / total, so the whole count lasts 2 s whatever the total: 7200 in
    // steps of 60 is 120 steps of 1/60 s, and 10 in steps of 1 is 10 steps of 0.2 s. The expected
    // steps match total / 120 cut to a whole number but at least 1, as 12001 gives 100. A total of
    // 0 has a wait of 0, which avoids dividing by it.
    for (const Case& c : {Case{7200, 60, 1.0f / 60}, Case{10, 1, 0.2f}, Case{1, 1, 2.0f},
                          Case{12001, 100, 200.0f / 12001}, Case{0, 1, 0.0f}}) {
        EXPECT_EQ(InGameLevelOver::CountUpStep(c.total), c.step) << c.total;
        EXPECT_NEAR(InGameLevelOver::CountUpWait(c.total, c.step), c.wait, 1e-6f) << c.total;
    }
}

TEST_F(LevelOverTest, ThePrizeCardsAppearThenCountUpAndALineOfZeroShowsZero) {
    // No tickets, so the first card counts a total of 0 while the other two count 45 and 60.
    ASSERT_TRUE(EndGameWith(GameplayMode::IslandQuest, 0, 3, 2));
    EXPECT_FALSE(NextShown());
    EXPECT_TRUE(LevelOver()->skipButton->gameObject()->activeSelf());
    RunSeconds(1.9f);
    EXPECT_TRUE(LevelOver()->winCards.empty()) << "the pot opens for 2 s first";
    RunSeconds(0.5f);
    ASSERT_EQ(LevelOver()->winCards.size(), 3u);
    // The clock is now at about 3.9 s and the empty first line is still taking its turn; the next
    // 1.5 s reach the token line, whose collectibles then exist. Changing the pot or card timing
    // means moving these waits too.
    RunSeconds(1.5f);
    EXPECT_TRUE(eng::FindObjectsOfType<BingoCollectible>().empty()) << "a line of 0 makes no collectible";
    RunSeconds(1.5f);
    EXPECT_FALSE(eng::FindObjectsOfType<BingoCollectible>().empty()) << "the tokens fly to their card";
    ASSERT_TRUE(RunUntilNextShown());
    const std::vector<int> shown = {LevelOver()->winCards[0]->shownNumber, LevelOver()->winCards[1]->shownNumber,
                                    LevelOver()->winCards[2]->shownNumber};
    EXPECT_EQ(shown, (std::vector<int>{0, 45, 60}));
    EXPECT_EQ(LevelOver()->winCards[1]->numberText->text, "45");
    EXPECT_FALSE(LevelOver()->skipButton->gameObject()->activeSelf());
}

TEST_F(LevelOverTest, TheSavedStatisticsCountTheGameInOrder) {
    // Index 2 stands for four cards, which is why the game adds 4 to the card count and 1 to
    // games_layout_c.
    GameVars::saveState.bingoSettings.numCardsIndex = 2;
    BingoGameResultTally::numGameEventTokens = 1;
    BingoGameResultTally::numfullHouses = 1;
    BingoGameResultTally::numDiagonals = 2;
    BingoGameResultTally::numFourCorners = 1;
    BingoGameResultTally::numInstantBingos = 1;
    // Bought before the game so that it is active at the end; boostgames_centre then rises by one
    // while the bingo booster's counter stays at 0.
    BoostersSys::BuyBooster(BoosterType::CentreDaub, 3600);
    ASSERT_TRUE(EnterGame());
    // 400 s is about 6.7 minutes, far enough above the limit for the cut to 5 to show.
    BingoGameResultTally::timeAtLevelStart = eng::Time::time() - 400;  // longer than a game counts
    SetTally(6, 3, 2);
    BingoGameResultTally::numGameEventTokens = 1;
    BingoGameResultTally::numfullHouses = 1;
    BingoGameResultTally::numDiagonals = 2;
    BingoGameResultTally::numFourCorners = 1;
    BingoGameResultTally::numInstantBingos = 1;
    Controller()->EndGame();
    const SaveState_Stats& s = GameVars::saveState.stats;
    EXPECT_EQ(s.games, 1);
    EXPECT_EQ(s.cards, 4);
    EXPECT_EQ(s.games_layout_c, 1);
    EXPECT_EQ(s.games_island, 1);
    EXPECT_EQ(s.bingos_normal, 2);
    EXPECT_EQ(s.bingos_hr, 0);
    EXPECT_EQ((std::vector<int>{s.tickets_won, s.tokens_won, s.gameevent_tokens_won, s.full_houses_won, s.diagonals_won,
                                s.four_corners_won, s.instant_bingos_won}),
              (std::vector<int>{6, 3, 1, 1, 2, 1, 1}));
    EXPECT_FLOAT_EQ(s.minutes_spent_in_game, 5.0f) << "at most 5 minutes a game";
    EXPECT_EQ(s.num_different_days_played, 1);
    EXPECT_EQ(s.last_day_played, GameVars::GetServerAbsoluteDay());
    EXPECT_EQ(s.boostgames_centre, 1);
    EXPECT_EQ(s.boostgames_bingo, 0);
    // Statistics hold a copy of the balances, so they must be taken after the prizes were added or
    // they would lag one game behind.
    EXPECT_EQ(s.currency_CO, CurrencySys::GetCurrency(CurrencyType::Coins)) << "balances after payment";
    EXPECT_EQ(s.currency_island, CurrencySys::GetCurrency(CurrencyType::IslandQuestTokens));
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 1);
    EXPECT_EQ(GameVars::saveState.progress.NumBingosWon, 2);
}

TEST_F(LevelOverTest, TheFullHouseModeCountsBingosIntoItsHighRollerCounters) {
    BingoGameResultTally::numfullHouses = 1;
    ASSERT_TRUE(EnterGame([] { BingoController::Inst()->test_gameplayMode = GameplayMode::HighRoller_FullHouse; }));
    // Three bingos against one full house keep the two sources apart: the prize line must show 1,
    // while the high roller counters must show 3.
    SetTally(0, 0, 3);
    BingoGameResultTally::numfullHouses = 1;
    Controller()->EndGame();
    RunFrames(10);
    EXPECT_EQ(LevelOver()->winCardDataList[2].numFromPot, 1) << "line 2 counts full houses";
    EXPECT_EQ(GameVars::saveState.progress.NumHRBingosWon, 3);
    EXPECT_EQ(GameVars::saveState.stats.fullhouses_hr, 3);
    EXPECT_EQ(GameVars::saveState.stats.bingos_normal, 0);
    EXPECT_EQ(BackendStat(player, SystemConsts::playfabstat_daily_bingos_highroller), 3);
    EXPECT_EQ(BackendStat(player, SystemConsts::playfabstat_daily_games_played), 1);
    // The ordinary bingo statistics must not exist at all after a high roller game, whereas games
    // played is written in both kinds of mode.
    EXPECT_FALSE(BackendStat(player, SystemConsts::playfabstat_daily_bingos).has_value());
    EXPECT_FALSE(BackendStat(player, SystemConsts::playfabstat_weekly_bingos).has_value());
}

TEST_F(LevelOverTest, ANormalGameWritesItsDailyAndWeeklyBackendStatistics) {
    ASSERT_TRUE(EndGameWith(GameplayMode::ForestQuest, 1, 1, 4));
    RunFrames(10);
    EXPECT_EQ(BackendStat(player, SystemConsts::playfabstat_daily_bingos), 4);
    EXPECT_EQ(BackendStat(player, SystemConsts::playfabstat_weekly_bingos), 4);
    EXPECT_EQ(BackendStat(player, SystemConsts::playfabstat_daily_games_played), 1);
    EXPECT_FALSE(BackendStat(player, SystemConsts::playfabstat_daily_bingos_highroller).has_value());
    EXPECT_TRUE(eng::Log::Contains("playfabstat_daily_bingos"));
}

TEST_F(LevelOverTest, NextSavesLocallyThenTheSaveStateThenTheStatisticsAndOpensTheModesScreen) {
    ASSERT_TRUE(EndGameWith(GameplayMode::IslandQuest, 6, 3, 2));
    ASSERT_TRUE(RunUntilNextShown());
    // Lets the statistics sent at the end of the game finish before calls are held, so that the
    // held count below covers just what Next sends.
    RunFrames(10);
    // Holding a call leaves it unanswered until ReleaseHeld, which freezes the chain at that step.
    // The order checked is local file, save state, statistics, then scene; starting two of them
    // together would fail one of the checks in between.
    backend->InjectFault("UpdateUserData", sb::Fault::Hold());
    backend->InjectFault("UpdatePlayerStatistics", sb::Fault::Hold());
    LevelOver()->nextButton->DoClickedCallback();
    RunFrames(5);
    SaveState_GameVars local;
    ASSERT_TRUE(local.FromJson(eng::Files::ReadText(dataDir / "SaveGame" / "GameVars_1.txt").value_or("")));
    EXPECT_EQ(local.progress.numGamesPlayed, 1) << "saved locally first";
    EXPECT_FALSE(backend->PlayerData(player, "SaveState").has_value());
    EXPECT_EQ(backend->HeldCount("UpdatePlayerStatistics"), 0) << "the statistics wait for the save state";
    backend->ReleaseHeld("UpdateUserData");
    RunFrames(5);
    EXPECT_TRUE(backend->PlayerData(player, "SaveState").has_value());
    EXPECT_EQ(backend->HeldCount("UpdatePlayerStatistics"), 1);
    // The statistics are still unanswered here, so the next scene must not be loaded yet.
    EXPECT_FALSE(eng::SceneManager::GetSceneByName(SystemConsts::scene_island_quest));
    backend->ReleaseHeld("UpdatePlayerStatistics");
    ASSERT_TRUE(
        RunUntil([] { return eng::SceneManager::GetSceneByName(SystemConsts::scene_island_quest) != nullptr; }));
    EXPECT_EQ(BackendStat(player, SystemConsts::playfabstat_total_games_played), 1);
    // The stack holds the screens below the one just opened, not the island quest scene itself.
    EXPECT_EQ(GlobalUIController::screenStack,
              (std::vector<std::string>{SystemConsts::scene_title, SystemConsts::scene_mainhub}));
    EXPECT_EQ(ScreenTransfer::amtQuestCurrencyWon, 72);
    EXPECT_TRUE(ScreenTransfer::hasComeFromUI);
}

TEST_F(LevelOverTest, EveryModeOpensItsOwnScreen) {
    struct Case {
        GameplayMode mode;
        const char* scene;
        int amount;  // -1: the quest currency won
        std::vector<std::string> stack;
    };
    const std::vector<std::string> base = {SystemConsts::scene_title, SystemConsts::scene_mainhub};
    // Only the album mode returns to a screen with an extra level beneath it, the album quest
    // scene above the main hub.
    std::vector<std::string> album = base;
    album.push_back(SystemConsts::scene_album_quest);
    for (const Case& c : {Case{GameplayMode::ForestQuest, SystemConsts::scene_forest_quest, -1, base},
                          Case{GameplayMode::AlbumQuest, SystemConsts::scene_picture_album, 0, album},
                          Case{GameplayMode::HighRoller_FullHouse, SystemConsts::scene_highroller_hub, 0, base},
                          Case{GameplayMode::CreatureFeeder, SystemConsts::scene_creature_quest, 0, base},
                          Case{GameplayMode::CityQuest, SystemConsts::scene_city_quest, 0, base},
                          Case{GameplayMode::CandyQuest, SystemConsts::scene_candy_quest, -1, base},
                          Case{GameplayMode::IngotQuest, SystemConsts::scene_ingot_quest, -1, base}}) {
        ScreenTransfer::hasComeFromUI = false;  // entered directly again, with the case's test mode
        ASSERT_TRUE(EnterGame([&] { BingoController::Inst()->test_gameplayMode = c.mode; })) << c.scene;
        BingoGameResultTally::InitFromInGame();
        SetTally(3, 0, 0);
        Controller()->EndGame();
        // Overwrites the computed amount with a value that 3 tickets at a factor of 3 cannot give,
        // so a 7 in the transfer data must come from this field. Modes without a quest currency to
        // show pass 0 instead.
        LevelOver()->questAmtWon = 7;
        LevelOver()->FinishUpAndGoToNextScene();
        ASSERT_TRUE(RunUntil([&] { return eng::SceneManager::GetSceneByName(c.scene) != nullptr; })) << c.scene;
        EXPECT_EQ(GlobalUIController::screenStack, c.stack) << c.scene;
        EXPECT_EQ(ScreenTransfer::amtQuestCurrencyWon, c.amount < 0 ? 7 : c.amount) << c.scene;
        // Waits until buttons work again, so that the next case does not enter a game while the
        // screen change is still going on.
        ASSERT_TRUE(RunUntil([] { return GlobalUIController::canPressButton; }));
    }
}

TEST_F(LevelOverTest, SkipDuringTheFirstSecondsMakesNoCardAndGoesOnOnceTheSaveIsDone) {
    ASSERT_TRUE(EndGameWith(GameplayMode::IslandQuest, 6, 3, 2));
    // One second lies within the 2 s of pot opening, before a card has been made.
    RunSeconds(1);
    LevelOver()->skipButton->DoClickedCallback();
    RunFrames(2);
    EXPECT_TRUE(LevelOver()->winCards.empty());
    EXPECT_FALSE(LevelOver()->skipButton->gameObject()->activeSelf());
    ASSERT_TRUE(
        RunUntil([] { return eng::SceneManager::GetSceneByName(SystemConsts::scene_island_quest) != nullptr; }));
    // Skipping drops the animation but the game still counts.
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 1);
}

TEST_F(LevelOverTest, LeavingAfterALostConnectionPaysNothing) {
    ASSERT_TRUE(EnterGame());
    const int coins = Balance(CurrencyType::Coins);
    // This path never calls EndGame, so there is no payment and no game is counted. It goes to the
    // main hub, with just the title screen left on the stack.
    Links()->hud->NoInternet_Continue();
    ASSERT_TRUE(RunUntil([] { return eng::SceneManager::GetSceneByName(SystemConsts::scene_mainhub) != nullptr; }));
    EXPECT_EQ(GlobalUIController::screenStack, std::vector<std::string>{SystemConsts::scene_title});
    RunFrames(10);
    EXPECT_EQ(Balance(CurrencyType::Coins), coins);
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 0);
}

TEST_F(LevelOverTest, AlbumPiecesAndCreatureFoodWaitOnTheCollectionHandedOver) {
    Tuning().lo_albumQuest_ticketX = 2;
    Tuning().lo_CreatureFeeder_ticketX = 3;
    // The album item, and further down the creature index, name the collection that receives the
    // prize. They are set before the game is entered, as a previous screen would hand them over.
    ScreenTransfer::albumInventoryItemID = "album_first";
    ASSERT_TRUE(EndGameWith(GameplayMode::AlbumQuest, 4, 0, 0));
    // 4 tickets * 2 * 3 = 24 pieces wait as an amount to add while the progress itself stays
    // unchanged. The creature food below works the same way: 2 * 3 * 3 = 18.
    EXPECT_EQ(PictureAlbumSys::GetPictureAlbumAmountToAdd("album_first"), 4 * 2 * 3);
    EXPECT_EQ(PictureAlbumSys::GetPictureAlbumProgress("album_first"), 0) << "spent by the album screen";

    ScreenTransfer::hasComeFromUI = false;
    ScreenTransfer::creatureItemIndex = 0;
    ASSERT_TRUE(EndGameWith(GameplayMode::CreatureFeeder, 2, 0, 0));
    EXPECT_EQ(CreaturesSys::GetCreatureAmountToAdd(0), 2 * 3 * 3);
}

TEST_F(LevelOverTest, TheGameCountsIntoTimedChallengesAndTheGameEvent) {
    // A reference into the save state, so the checks at the end see what the game wrote. The size
    // is asserted first because three slots are indexed.
    auto& slots = GameVars::saveState.timedChallenges;
    ASSERT_GE(slots.size(), 3u);
    const ChallengeType types[] = {ChallengeType::NumGames, ChallengeType::CardsPlayed, ChallengeType::Tickets};
    for (size_t i = 0; i < 3; ++i) {
        slots[i].challengeType = types[i];
        // A goal far above what one game can add keeps the challenges active, so the raw amounts
        // can be compared: 1 game, 4 cards from card index 2, and 6 tickets.
        slots[i].challengeAmt = 1000;
        slots[i].StartTimerMinutes(60);
        slots[i].SetState(SingleTimedChallengeState::Active);
    }
    GameVars::saveState.bingoSettings.numCardsIndex = 2;
    GameEventDef event;
    event.uniqueID = "ev1";
    event.title = "Harvest";
    event.numItems = 100;
    const int64_t now = KXUtils::ToEpoch(GameVars::GetServerDateTimeNow());
    // Start and end lie on either side of the server's current time, so the event is running
    // during the game.
    event.startTimeUnix = now - 3600000;
    event.endTimeUnix = event.playableUntilTimeUnix = now + 3600000;
    GameVars::saveState.currentGameEvent.InitEvent(event);
    ASSERT_TRUE(EnterGame());
    SetTally(6, 3, 2);
    // Set apart from SetTally, which does not cover event tokens.
    BingoGameResultTally::numGameEventTokens = 4;
    Controller()->EndGame();
    EXPECT_EQ(slots[0].currentAmount, 1);
    EXPECT_EQ(slots[1].currentAmount, 4);
    EXPECT_EQ(slots[2].currentAmount, 6);
    EXPECT_EQ(GameEventSys::GetGameEvent().numCurrency, 4);
    EXPECT_TRUE(Links()->hud->gameEventGO->activeSelf());
    EXPECT_EQ(Links()->hud->gameEventTextTitle->text, "Harvest");
    EXPECT_EQ(Links()->hud->gameEventTextInfo->text, "4 Collected");
}

TEST_F(LevelOverTest, NoticesAfterThePotsShowUnlockedFeaturesAndShopItems) {
    const UnlocksDB* unlocks = UnlocksDB::Get();
    ASSERT_NE(unlocks, nullptr);
    const UnlockDef* first = nullptr;
    // Finds the unlock with the lowest positive number of games, keeping the first one on a tie.
    // Starting one game below it makes this game the one that reaches it: for a requirement of 3,
    // the counter starts at 2 and ends at 3.
    for (const auto& def : unlocks->unlocks)
        if (def.numGamesPlayed > 0 && (!first || def.numGamesPlayed < first->numGamesPlayed)) first = &def;
    ASSERT_NE(first, nullptr);
    GameVars::saveState.progress.numGamesPlayed = first->numGamesPlayed - 1;
    ASSERT_TRUE(EndGameWith(GameplayMode::IslandQuest, 1, 1, 1));
    // Ending the game raises the counter but the unlock is not granted until the pots are done, so
    // the feature is still locked at this point.
    EXPECT_FALSE(FeaturesSys::IsFeatureUnlocked(first->uniqueID));
    ASSERT_TRUE(RunUntilNextShown());
    EXPECT_TRUE(FeaturesSys::IsFeatureUnlocked(first->uniqueID));
    const StorylineNode* node = DefLibrary<StorylineNode>::Find(first->storylineNode);
    ASSERT_NE(node, nullptr);
    bool shown = false;
    // Other notices may be open as well, so one with the right title is enough.
    for (auto* popup : eng::FindObjectsOfType<UI_StorylinePopup>())
        shown = shown || (popup->textTitle && popup->textTitle->text == node->titleText);
    EXPECT_TRUE(shown) << node->titleText;
}

TEST_F(LevelOverTest, AShopItemUnlockedByThisGameGetsItsNotice) {
    // Feature unlocks would bring their own popups; granting them beforehand leaves the shop
    // item's notice as the single one expected.
    UnlocksDB::Get()->UnlockAll();
    GameVars::saveState.progress.numGamesPlayed = 4;  // this game is the fifth
    ASSERT_TRUE(EndGameWith(GameplayMode::IslandQuest, 0, 0, 0));
    LevelOver()->SkipButtonPressed();
    RunFrames(2);
    std::vector<std::string> titles, bodies;
    for (auto* popup : eng::FindObjectsOfType<UI_StorylinePopup>()) {
        titles.push_back(popup->textTitle ? popup->textTitle->text : "");
        bodies.push_back(popup->textInfo ? popup->textInfo->text : "");
    }
    // Must be fatal, since the checks below read bodies[0].
    ASSERT_EQ(titles, std::vector<std::string>{"Star Dauber Unlocked"});
    EXPECT_NE(bodies[0].find("You have unlocked a new Dauber : Star Dauber"), std::string::npos) << bodies[0];
    EXPECT_NE(bodies[0].find("You can purchase and select it from the Shop screen"), std::string::npos);
}

TEST_F(LevelOverTest, TheSocialLinkReminderComesEveryThatManyGames) {
    Tuning().numGamesPerFacebookLinkageWarning = 2;
    // The four games are numbers 101 to 104, and with an interval of 2 the reminder comes at the
    // even ones, 102 and 104. The counter lives in the save state and carries on from one loop
    // pass to the next.
    GameVars::saveState.progress.numGamesPlayed = 100;
    UnlocksDB::Get()->UnlockAll();  // no unlock notice stands in for the reminder
    std::vector<int> reminders;
    for (int game = 0; game < 4; ++game) {
        ScreenTransfer::hasComeFromUI = false;
        ASSERT_TRUE(EndGameWith(GameplayMode::IslandQuest, 0, 0, 0));
        LevelOver()->SkipButtonPressed();
        RunFrames(2);
        int n = 0;
        // Counts popups that are active together with their parents; activeInHierarchy adds 1 or
        // 0.
        for (auto* popup : eng::FindObjectsOfType<UI_StorylinePopup>()) n += popup->gameObject()->activeInHierarchy();
        reminders.push_back(n);
    }
    EXPECT_EQ(reminders, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(LevelOverTest, ThePotOpensAfterItsWaitAndClosesAfterItsOpenTime) {
    ASSERT_TRUE(EnterGame());
    BingoPotController* pot = Links()->potController.Get();
    pot->endLevelTimeBeforeOpening = 1;
    pot->endLevelKeepOpenTime = 2;
    pot->speed = 4;
    pot->OpenPot_InGame();
    // The pot is opened first so that InitFromEndLevel has an open pot to close, which shows that
    // it resets both state and timer.
    RunSeconds(0.5f);
    pot->InitFromEndLevel();
    EXPECT_EQ(pot->state, BingoPotController::State::Closing);
    EXPECT_EQ(pot->timer, 0);
    EXPECT_TRUE(pot->amountText == nullptr || pot->amountText->text.empty());
    // Time runs from InitFromEndLevel: 0.9 s is short of the 1 s wait and 1.1 s is past it. At
    // speed 4 the swing takes 0.25 s, so it is complete at 1.6 s.
    RunSeconds(0.9f);
    EXPECT_EQ(pot->state, BingoPotController::State::Closing);
    RunSeconds(0.2f);
    EXPECT_EQ(pot->state, BingoPotController::State::Opening);
    RunSeconds(0.5f);
    EXPECT_NEAR(pot->angle, pot->openAngle, 1e-3f) << "fully open after 1 / speed s";
    // Now at 3.2 s, past 1 + 2 but before 1.25 + 2, so the open time has to be counted from the
    // start of the opening and not from the moment the pot is fully open.
    RunSeconds(1.6f);
    EXPECT_EQ(pot->state, BingoPotController::State::Closing);
}

TEST_F(LevelOverTest, WinCardDataComparesFieldByField) {
    const WinCardData a(3, CurrencyType::Coins, BoosterType::TokenBonus, 5);
    struct Case {
        WinCardData other;
        int expected;
    };
    WinCardData shown = a;
    // This field is not a constructor argument, so the case for it needs a modified copy.
    shown.resultTally = 2;
    // The result tells which field differs, with 0 for equal: 1 count, 2 result tally, 3 currency,
    // 4 multiplier, 5 booster. The cases differ from a in at most one field, so they say nothing
    // about which code wins when several differ.
    for (const Case& c :
         {Case{a, 0}, Case{WinCardData(4, CurrencyType::Coins, BoosterType::TokenBonus, 5), 1}, Case{shown, 2},
          Case{WinCardData(3, CurrencyType::BingoTokens, BoosterType::TokenBonus, 5), 3},
          Case{WinCardData(3, CurrencyType::Coins, BoosterType::TokenBonus, 6), 4},
          Case{WinCardData(3, CurrencyType::Coins, BoosterType::BingoBonus, 5), 5}})
        EXPECT_EQ(a.CompareWith(c.other), c.expected);
}

}  // namespace

namespace {

// Fixture with a local ad network in place of a real one. It logs no player in, as the
// interstitial depends on segments and tuning here.
class LevelOverAdsTest : public GameScreenWorld {
protected:
    static constexpr const char* kInterstitial = "00000000000000a1";
    // The services and the ad unit id have to be in place before Inst is first used, because the
    // handler starts its set-up with them. The frames at the end give the first interstitial time
    // to load, which the first test asserts.
    void SetUp() override {
        GameScreenWorld::SetUp();
        services = svc::InstallLocalServices();
        MaxSDKHandler::adUnitId_Interstitial = kInterstitial;
        MaxSDKHandler::Inst();
        RunUntil([] { return MaxSDKHandler::Inst()->IsSetUp(); }, 10);
        RunFrames(3);
    }
    // Kept for the whole test so that loads can be scripted and shows counted through
    // services.ads.
    svc::LocalServices services;
};

TEST_F(LevelOverAdsTest, TheInterstitialFollowsThePlayersSegmentWithSegmentOneDecidingOverThree) {
    RemoteSettingsData2& t = GameScreenWorld::Tuning();
    // A frequency of 0 means no interstitial for that segment. With segment 1 at 0 and segment 3
    // at 3, a player in both gets a different answer depending on which segment decides.
    t.levelover_ad_frequency_1 = 0;
    t.levelover_ad_frequency_2 = 2;
    t.levelover_ad_frequency_3 = 3;
    ASSERT_TRUE(AdController::IsInterstitialReady());
    struct Case {
        std::vector<std::string> segments;
        bool shows;
    };
    for (const Case& c :
         {Case{{}, false}, Case{{"INGAME_can_show_ads_3"}, true}, Case{{"INGAME_can_show_ads_2"}, true},
          Case{{"INGAME_can_show_ads_1"}, false}, Case{{"INGAME_can_show_ads_1", "INGAME_can_show_ads_3"}, false},
          Case{{"INGAME_can_show_ads_3", "INGAME_can_show_ads_2"}, true}}) {
        GameVars::currentSegments = c.segments;
        EXPECT_EQ(InGameLevelOver::CanShowInterstitial(), c.shows) << ::testing::PrintToString(c.segments);
    }
    t.levelover_ad_frequency_1 = 1;
    t.levelover_ad_frequency_3 = 0;
    // The values are swapped, and segment 3 is listed first, so a true result shows that segment 1
    // decides by rank and not by its place in the list.
    GameVars::currentSegments = {"INGAME_can_show_ads_3", "INGAME_can_show_ads_1"};
    EXPECT_TRUE(InGameLevelOver::CanShowInterstitial());
    // Scripted before the show so that the load following it stays pending. The segment and
    // frequency still allow an ad, which leaves the missing interstitial as the reason for the
    // false result.
    services.ads->ScriptLoad(kInterstitial, svc::ads::LocalAdNetwork::LoadOutcome::Hold());
    AdController::ShowInterstitialIfReady();
    RunFrames(3);
    EXPECT_FALSE(InGameLevelOver::CanShowInterstitial()) << "no interstitial loaded";
}

TEST_F(LevelOverAdsTest, NextShowsTheDueInterstitialAndTheRemoveAdsNotice) {
    GameScreenWorld::Tuning().levelover_ad_frequency_2 = 1;
    GameVars::currentSegments = {"INGAME_can_show_ads_2"};
    ASSERT_TRUE(EnterGame());
    Controller()->EndGame();
    // Whether an interstitial is due is settled when the game ends and kept in this field;
    // pressing Next then shows it, exactly once.
    EXPECT_TRUE(LevelOver()->canShowIntersitial);
    EXPECT_TRUE(LevelOver()->removeAdsGO->activeSelf());
    LevelOver()->NextButtonPressed();
    RunFrames(3);
    EXPECT_EQ(services.ads->ShowCount(kInterstitial), 1);
}

}  // namespace
