/*
 * Checks the answers GameVars derives from the save state, the tuning values and downloaded data:
 * server time, bet levels, costs, VIP status, versions, unlocks and telemetry. Tests write
 * straight into the static state and then call the getters, so what one test leaves behind matters
 * to the next. Tests that reach the backend log in first and run frames between a request and its
 * check. The save tests also fix an order: local file, then remote save state, then statistics,
 * then the callback.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "backend/LeaderboardPrizeTableDef.h"
#include "backend/LeaderboardPrizeTablesDef.h"
#include "backend/PlayFabCustomEvent_customevent_lootbox.h"
#include "backend/PlayFabCustomEvent_customevent_lootbox_category.h"
#include "bingo/BingoGameplaySettings.h"
#include "economy/LootBoxWinDef.h"
#include "economy/ShopItemSys.h"
#include "foundation/core/GlobalDatabase.h"
#include "economy/CurrencyDB.h"
#include "economy/CurrencySys.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/GameVersionDef.h"
#include "foundation/state/IngameNotification.h"
#include "foundation/state/RemoteDebugSetting.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/io/DateTime.h"
#include "platform/io/Files.h"
#include "platform/services/backend/Records.h"
#include "progression/ChallengesSys.h"
#include "progression/SelfieCamDef.h"
#include "progression/StandardQuestDB.h"
#include "progression/UnlocksDB.h"
#include "tests/foundation/state/StateTestWorld.h"

namespace {

class GameVarsTest : public StateTestWorld {
protected:
    void TearDown() override {
        // The mode is static and PlayCostsAndWins leaves it at None, which makes the cost per card
        // 0, so it is put back before the base teardown.
        BingoGameplaySettings::mode = GameplayMode::IslandQuest;
        StateTestWorld::TearDown();
    }
    // Entry i is the number of games that opens bet level index i, so {0, 10, 25} opens index 1 at
    // 10 games and index 2 at 25.
    static void SetThresholds(std::vector<int> thresholds) {
        UnlocksDB::Get()->betLevelUnlocks = std::move(thresholds);
    }
    // Tuning values of the test, in force through a published container.
    static RemoteSettingsData2& Tuning() {
        // The container is created on first use only, and the caller gets a live reference into
        // it, so several assignments in one test add up and take effect without publishing again.
        if (!RemoteSettings::titleDataRemoteSettings) {
            RemoteSettings::titleDataRemoteSettings = std::make_unique<RemoteSettingsDataContainer>();
        }
        return RemoteSettings::titleDataRemoteSettings->remoteSettingsB;
    }
};

}  // namespace

TEST_F(GameVarsTest, ServerClockRunsOnUnscaledTime) {
    EXPECT_EQ(GameVars::GetServerDateTimeNow(), eng::DateTime::UtcNow());  // nothing downloaded yet
    const eng::DateTime server(2026, 3, 1, 8, 0, 0, eng::DateTimeKind::Utc);
    // These three values belong together: the server time, the flag that it is valid, and the app
    // time at which it arrived. The clock answers the server time plus the unscaled time passed
    // since then, here 08:00:00 plus 90 seconds, even though the time scale is 0.
    GameVars::lastDownloadedServerDateTime = server;
    GameVars::hasDownloadedServerDateTime = true;
    GameVars::appTimeWhenLastDownloaded = eng::Time::unscaledTime();
    eng::Time::SetTimeScale(0);
    RunSeconds(90, 0.5f);
    EXPECT_EQ(GameVars::GetServerDateTimeNow(), server.AddSeconds(90));
    // The day is a count of whole days in ticks. Ninety seconds after 08:00 do not cross midnight,
    // so the downloaded time gives the same day as the current one.
    EXPECT_EQ(GameVars::GetServerAbsoluteDay(), static_cast<int>(server.Ticks() / eng::TimeSpan::TicksPerDay));
}

TEST_F(GameVarsTest, DaysAndHoursSinceFirstUse) {
    GameVars::saveState.progress.Init();
    const eng::DateTime first = GameVars::saveState.progress.firstUseDateTime.Get();
    // Two days, 5 hours and 59 minutes after the first use: both answers round down, to 2 days and
    // to 2 * 24 + 5 = 53 hours, with the 59 minutes dropped.
    GameVars::lastDownloadedServerDateTime = first + eng::TimeSpan(2, 5, 59, 0);
    GameVars::hasDownloadedServerDateTime = true;
    GameVars::appTimeWhenLastDownloaded = eng::Time::unscaledTime();
    EXPECT_EQ(GameVars::GetDaysSinceFirstLogin(), 2);
    EXPECT_EQ(GameVars::GetHoursSinceFirstLogin(), 53);
}

TEST_F(GameVarsTest, BetLevelsFromTheGamesPlayedThresholds) {
    SetThresholds({0, 10, 25});
    auto& progress = GameVars::saveState.progress;
    struct Case {
        int games, betIndex, highest;
        bool higher;
        const char* text;
    };
    // The highest level is the last threshold reached, so 12 games give index 1. The text
    // subtracts the games played from the threshold after the current bet index: 10 - 4 = 6, and
    // 10 - 12 = -2 when the next level is already open. Index 2 has no next threshold. The highest
    // level depends on games alone, so 4 games at index 2 still give 0.
    const Case cases[] = {
        {12, 0, 1, true, "Unlocked After -2 More Games"},  // the formula as it stands
        {12, 1, 1, false, ""},
        {4, 0, 0, false, "Unlocked After 6 More Games"},
        {4, 2, 0, false, ""},
        {30, 2, 2, false, ""},
    };
    for (const auto& c : cases) {
        progress.numGamesPlayed = c.games;
        progress.betLevelIndex = c.betIndex;
        EXPECT_EQ(GameVars::GetHighestBetLevelUnlocked(), c.highest) << c.games << "/" << c.betIndex;
        EXPECT_EQ(GameVars::IsHigherBetLevelAvailable(), c.higher) << c.games << "/" << c.betIndex;
        EXPECT_EQ(GameVars::GetBetLevelNumber(), c.betIndex + 1);
        const std::string expected = *c.text ? c.text : "Max Reached";
        // Index 1 is left out because its row has an empty text, which would be read as "Max
        // Reached" although index 2 still lies ahead.
        if (c.betIndex != 1) { EXPECT_EQ(GameVars::GetNextBetlevelUnlockedAtText(), expected) << c.games; }
    }
    EXPECT_EQ(GameVars::GetBetLevelMaxIndex(), 2);
}

TEST_F(GameVarsTest, PlayCostsAndWins) {
    Tuning().costs_island_costPerBetLevelPerCard = 5;
    Tuning().costs_island_winPerBingo = 7;
    Tuning().costs_highRoller_highRollerTokensPerPlay = 3;
    BingoGameplaySettings::mode = GameplayMode::IslandQuest;
    // Index 2 is bet level number 3, which multiplies the island values: 5 * 3 = 15 per card and 7
    // * 3 = 21 per bingo. With 4 cards the total is 15 * 4 = 60.
    GameVars::saveState.progress.betLevelIndex = 2;
    GameVars::saveState.bingoSettings.numCardsIndex = 2;  // the 2 x 2 layout
    EXPECT_EQ(GameVars::GetCostToPlayPerCard(), 15);
    EXPECT_EQ(GameVars::GetWinPerBingo(), 21);
    EXPECT_EQ(GameVars::GetTotalCostToPlay(), 60);
    // The argument is an index into the card layouts, not a number of cards: 0 picks the single
    // card, hence 15 rather than 0.
    EXPECT_EQ(GameVars::GetTotalCostToPlay(0), 15);
    EXPECT_EQ(GameVars::GetHRCostPerPlayOneCard(), 3);
    EXPECT_EQ(GameVars::GetTotalHRCostPerPlay(), 12);  // not scaled by the bet level

    // A mode without costs must answer 0 and leave a log line rather than fail.
    BingoGameplaySettings::mode = GameplayMode::None;
    EXPECT_EQ(GameVars::GetCostToPlayPerCard(), 0);
    EXPECT_TRUE(eng::Log::Contains("CreateGameModeObject unhandled game mode None"));
}

TEST_F(GameVarsTest, CostProductsSaturateInsteadOfOverflowing) {
    // Half of INT_MAX passes the int range once the bet level number reaches 3, and INT_MAX does
    // so with two cards. The products therefore have to be formed in a wider type and then cut to
    // the int limits.
    Tuning().costs_island_costPerBetLevelPerCard = INT_MAX / 2;
    Tuning().costs_highRoller_highRollerTokensPerPlay = INT_MAX;
    GameVars::saveState.progress.betLevelIndex = 4;
    GameVars::saveState.bingoSettings.numCardsIndex = 7;  // 5 x 5
    EXPECT_EQ(GameVars::GetCostToPlayPerCard(), INT_MAX);
    EXPECT_EQ(GameVars::GetTotalCostToPlay(), INT_MAX);
    EXPECT_EQ(GameVars::GetTotalHRCostPerPlay(), INT_MAX);
    // A negative tuning value must stop at the lower limit; wrapping round could turn it into a
    // positive cost.
    Tuning().costs_island_costPerBetLevelPerCard = INT_MIN / 2;
    EXPECT_EQ(GameVars::GetTotalCostToPlay(), INT_MIN);
}

TEST_F(GameVarsTest, SavedIndexesOutOfRangeAreClampedWithALogLine) {
    SetThresholds({0, 10, 25});
    Tuning().costs_island_costPerBetLevelPerCard = 5;
    auto& state = GameVars::saveState;
    // Three thresholds make 2 the last valid index, so 40 reads as 2, and the card choice 99 reads
    // as 7. The cost then follows from the clamped values: 5 * 3 = 15 per card, times 25 cards, is
    // 375.
    state.progress.betLevelIndex = 40;
    state.bingoSettings.numCardsIndex = 99;
    EXPECT_EQ(GameVars::GetBetLevelIndex(), 2);
    EXPECT_EQ(GameVars::GetNextBetlevelUnlockedAtText(), "Max Reached");
    EXPECT_EQ(GameVars::GetTotalCostToPlay(), 15 * 25);  // the last layout, 5 x 5
    EXPECT_TRUE(eng::Log::Contains("saved bet level 40 is out of range; using 2"));
    EXPECT_TRUE(eng::Log::Contains("saved card-count choice 99 is out of range; using 7"));

    // Below the range the index reads as 0, so the next threshold is 10, and with no games played
    // the text says 10 - 0 = 10. The bet level number is 0 + 1.
    state.progress.betLevelIndex = -3;
    EXPECT_EQ(GameVars::GetNextBetlevelUnlockedAtText(), "Unlocked After 10 More Games");
    EXPECT_EQ(GameVars::GetBetLevelNumber(), 1);

    state.progress.betLevelIndex = 9;
    state.bingoSettings.numCardsIndex = -1;
    state.timedChallenges.resize(1);
    // The casts stand for saves holding a number that no enumerator has.
    state.timedChallenges[0].state = static_cast<SingleTimedChallengeState>(17);
    state.currentGameEvent.state = static_cast<GameEventState>(-9);
    // Unlike the getter checks above, this one looks at the stored fields themselves: 9 becomes 2,
    // -1 becomes 0, and the list of one challenge grows to three. An unknown challenge state turns
    // into Failed, while the added entries start at FirstTime.
    GameVars::ValidateSaveState();
    EXPECT_EQ(state.progress.betLevelIndex, 2);
    EXPECT_EQ(state.bingoSettings.numCardsIndex, 0);
    // ASSERT stops the test here if the list is too short, since the next lines index into it.
    ASSERT_EQ(state.timedChallenges.size(), 3u);
    EXPECT_EQ(state.timedChallenges[0].state, SingleTimedChallengeState::Failed);
    EXPECT_EQ(state.timedChallenges[2].state, SingleTimedChallengeState::FirstTime);
    EXPECT_EQ(state.currentGameEvent.state, GameEventState::InitialState);
}

TEST_F(GameVarsTest, LogFtueRecordsEachStepOnceAfterTheFirstLogin) {
    // Until LOGIN_FIRST_TIME has been recorded, any other step is dropped without even a log line.
    GameVars::LogFTUE(FTUE_step::FIRST_GAME);
    EXPECT_FALSE(GameVars::saveState.ftue.steps[5]);
    EXPECT_TRUE(eng::Log::Recent().empty());

    GameVars::LogFTUE(FTUE_step::LOGIN_FIRST_TIME);
    EXPECT_TRUE(GameVars::saveState.ftue.steps[0]);
    EXPECT_TRUE(eng::Log::Contains("FTUE recording step 0 - (LOGIN_FIRST_TIME)"));
    GameVars::LogFTUE(FTUE_step::LOGIN_FIRST_TIME);
    EXPECT_TRUE(eng::Log::Contains("FTUE step LOGIN_FIRST_TIME already done"));

    // The step's number is its place in steps and also appears in the log line, 63 here.
    GameVars::LogFTUE(FTUE_step::OPENED_UPTO_DAY365);
    EXPECT_TRUE(GameVars::saveState.ftue.steps[63]);
    EXPECT_TRUE(eng::Log::Contains("FTUE recording step 63 - (OPENED_UPTO_DAY365)"));
    // Two lines for four calls: steps 0 and 63 were recorded, the early FIRST_GAME was dropped and
    // the repeated login only logged "already done".
    EXPECT_EQ(eng::Log::Count("FTUE recording step"), 2);
}

TEST_F(GameVarsTest, StoryPopupsAndNotifications) {
    EXPECT_FALSE(GameVars::HasStorylineBeenShown("intro"));
    GameVars::SetStorylineBeenShown("intro");
    // A repeat adds nothing to the list, but names are compared with case, so "Intro" below counts
    // as a second storyline.
    GameVars::SetStorylineBeenShown("intro");
    GameVars::SetStorylineBeenShown("Intro");
    EXPECT_EQ(GameVars::saveState.storylineNodesShown.list, (std::vector<std::string>{"intro", "Intro"}));
    EXPECT_TRUE(GameVars::HasStorylineBeenShown("intro"));

    // Notifications differ from storylines in this: two identical ones are both kept.
    GameVars::AddIngameNotification("Gift", "A friend sent you coins");
    GameVars::AddIngameNotification("Gift", "A friend sent you coins");
    EXPECT_EQ(GameVars::ingameNotifications.size(), 2u);
    EXPECT_TRUE(eng::Log::Contains("ingame notification added"));
}

TEST_F(GameVarsTest, ResolutionScalesTheBaseSizeOnce) {
    GameVars::SetResolution(1);
    EXPECT_EQ(eng::Application::screenWidth, 800);
    EXPECT_EQ(eng::Application::screenHeight, 1422);
    // Setting 0 gives half of the size from setting 1: 800 / 2 = 400 and 1422 / 2 = 711.
    GameVars::SetResolution(0);
    EXPECT_EQ(eng::Application::screenWidth, 400);
    EXPECT_EQ(eng::Application::screenHeight, 711);
    // The kept sizes must not follow the reduced screen, or later calls would scale an already
    // scaled size.
    EXPECT_FLOAT_EQ(GameVars::realResW, 1080);
    EXPECT_FLOAT_EQ(GameVars::origResH, 1422);

    // The reset drops the kept sizes, so the next call starts from the new screen. A 720 x 1280
    // screen passes through setting 1 unchanged, where the 1080 wide one came down to 800.
    GameVars::ResetRunState();
    eng::Application::screenWidth = 720;
    eng::Application::screenHeight = 1280;
    GameVars::SetResolution(1);
    EXPECT_EQ(eng::Application::screenWidth, 720);
    EXPECT_EQ(eng::Application::screenHeight, 1280);

    GameVars::SetFullFrameRate(false);
    EXPECT_EQ(eng::Application::targetFrameRate, 30);
    GameVars::SetFullFrameRate(true);
    EXPECT_EQ(eng::Application::targetFrameRate, 60);
}

TEST_F(GameVarsTest, VipFromTheLifetimeSpend) {
    Tuning().dollarAmountForVIPSkin = 20;
    EXPECT_EQ(GameVars::GetVIPLevel(), 0);
    EXPECT_FALSE(GameVars::IsVIP());
    EXPECT_TRUE(GameVars::CanShowBanners());
    // A spend of 5 already gives level 1 and hides the banners, but IsVIP waits for the tuned
    // amount of 20.
    GameVars::totalValueToDateInUSD = 5;
    EXPECT_EQ(GameVars::GetVIPLevel(), 1);
    EXPECT_FALSE(GameVars::IsVIP());
    EXPECT_FALSE(GameVars::CanShowBanners());
    // The toggle rewrites the spend itself: from below the limit it jumps to the tuned 20, and
    // from VIP it drops to 0.
    GameVars::ToggleVIPLevel();
    EXPECT_EQ(GameVars::totalValueToDateInUSD, 20);
    EXPECT_TRUE(GameVars::IsVIP());
    GameVars::ToggleVIPLevel();
    EXPECT_EQ(GameVars::totalValueToDateInUSD, 0);
    // Cast to a 32-bit int this limit would become -294967296, and a spend of INT_MAX would then
    // wrongly pass it.
    Tuning().dollarAmountForVIPSkin = 4'000'000'000u;  // beyond int: compared wide
    GameVars::totalValueToDateInUSD = INT_MAX;
    EXPECT_FALSE(GameVars::IsVIP());
}

TEST_F(GameVarsTest, VersionsAndBuild) {
    EXPECT_EQ(GameVars::GetBuildNumber(), GlobalDatabase::Get()->buildBase_Android->bundleVersion);
    EXPECT_EQ(GameVars::GetBuildDateTime().ToBinary(),
              GlobalDatabase::Get()->buildBase_Android->lastBuildDateTimeStamp);
    // Searching with rfind from position 0 can match only at the very start, so this tests the
    // prefix and leaves the date after the bracket open.
    EXPECT_EQ(GameVars::GetBuildString().rfind("Build Number 1 (", 0), 0u);
    EXPECT_FALSE(GameVars::IsLatestVersionAvailable());
    // A higher version number and the force flag have no effect alone. The upload date shows that
    // a version record was really downloaded, and any check for an upgrade depends on it; the
    // value 1 is enough below.
    GameVars::requiredGameVersion.versionNumber = 9;
    GameVars::requiredGameVersion.forceUpgrade = true;
    EXPECT_FALSE(GameVars::IsLatestVersionAvailable());  // nothing downloaded: no upload date
    EXPECT_FALSE(GameVars::IsLatestVersionForceUpgrade());
    GameVars::requiredGameVersion.dateTimeUploaded = 1;
    EXPECT_TRUE(GameVars::IsLatestVersionAvailable());
    EXPECT_TRUE(GameVars::IsLatestVersionForceUpgrade());
    EXPECT_FALSE(GameVars::IsLatestVersionDebugOnly());

    GameVars::NewVersionPressed(true, "hub");
    EXPECT_EQ(eng::Application::OpenedURL(), "market://details?id=" + eng::Application::identifier);
}

TEST_F(GameVarsTest, RemoteDebugSettingExpiresOnTheServerClock) {
    EXPECT_EQ(GameVars::GetRemoteDebugLevel(), 0);
    EXPECT_TRUE(eng::Log::Contains("remoteDebugSetting is null"));
    const auto now = GameVars::GetServerDateTimeNow();
    // The expiry is stored as a binary date one hour ahead, so the setting carries its own end and
    // no timer has to run.
    GameVars::SetRemoteDebugSetting(RemoteDebugSetting{5, (now + eng::TimeSpan(1, 0, 0)).ToBinary()});
    GameVars::UpdateRemoteDebug();
    EXPECT_EQ(GameVars::GetRemoteDebugLevel(), 5);
    // One second past the hour. The setting is removed by UpdateRemoteDebug, which therefore has
    // to be called again after the time has passed.
    RunSeconds(3601, 1);
    GameVars::UpdateRemoteDebug();
    EXPECT_FALSE(GameVars::GetRemoteDebugSetting().has_value());
    EXPECT_TRUE(eng::Log::Contains("UpdateRemoteDebug out of time"));
}

TEST_F(GameVarsTest, LookupsOfDownloadedData) {
    EXPECT_EQ(GameVars::GetLeaderboardPrizeTableByStatName("weekly_bingos"), nullptr);
    LeaderboardPrizeTableDef a{"A", "daily_bingos", {}};
    // B and C share a statistic name on purpose: the first match in list order must win.
    LeaderboardPrizeTableDef b{"B", "weekly_bingos", {}};
    LeaderboardPrizeTableDef c{"C", "weekly_bingos", {}};
    GameVars::leaderboardPrizeTables.prizeTableDefs = {a, b, c};
    ASSERT_NE(GameVars::GetLeaderboardPrizeTableByStatName("weekly_bingos"), nullptr);
    EXPECT_EQ(GameVars::GetLeaderboardPrizeTableByStatName("weekly_bingos")->displayName, "B");

    EXPECT_FALSE(GameVars::IsInSegment("INGAME_can_show_ads_1"));
    GameVars::currentSegments = {"INGAME_can_show_ads_1"};
    EXPECT_TRUE(GameVars::IsInSegment("INGAME_can_show_ads_1"));
}

TEST_F(GameVarsTest, StatisticsPosting) {
    // Statistics are stored under the player's id, so a login has to come first.
    const std::string me = LogIn();
    GameVars::PostSingleStat("daily_bingos", 3);
    RunFrames(3);
    EXPECT_EQ(backend->Statistic(me, "daily_bingos"), 3);

    // The flag marks a purchase made from a popup, which raises the popup pair of statistics as
    // well as the general pair.
    GameVars::IncrementNumPurchasesStatAndSavestateStat(499, true);
    RunFrames(3);
    EXPECT_EQ(backend->Statistic(me, "num_purchases_made"), 1);
    EXPECT_EQ(backend->Statistic(me, "total_purchase_value"), 499);
    EXPECT_EQ(backend->Statistic(me, "num_purchases_made_popup"), 1);
    EXPECT_EQ(backend->Statistic(me, "total_purchase_value_popup"), 499);

    svc::backend::CatalogItem pack;  // the real-money price is the one under "RM"
    pack.VirtualCurrencyPrices = {{"CO", 5000}};
    // Without an "RM" price the purchase still counts, but its value is 0: the count goes to 2 and
    // the total stays at 499. The 5000 under "CO" must not be added.
    GameVars::IncrementNumPurchasesStatAndSavestateStat(pack, false);
    RunFrames(3);
    EXPECT_EQ(backend->Statistic(me, "num_purchases_made"), 2);
    EXPECT_EQ(backend->Statistic(me, "total_purchase_value"), 499);
    EXPECT_EQ(backend->Statistic(me, "num_purchases_made_popup"), 1);
    // With a price under "RM" the total becomes 499 + 199 = 698.
    pack.VirtualCurrencyPrices["RM"] = 199;
    GameVars::IncrementNumPurchasesStatAndSavestateStat(pack, false);
    RunFrames(3);
    EXPECT_EQ(backend->Statistic(me, "total_purchase_value"), 698);
    // The save state keeps its own copy of the four numbers, which must agree with the backend:
    // three purchases, one of them from a popup.
    const auto& stats = GameVars::saveState.stats;
    EXPECT_EQ(stats.num_purchases_made, 3);
    EXPECT_EQ(stats.total_purchase_value, 698);
    EXPECT_EQ(stats.num_purchases_made_popup, 1);
    EXPECT_EQ(stats.total_purchase_value_popup, 499);
}

TEST_F(GameVarsTest, LocalThenRemoteSaveRunsInOrderAndCallsBackAfterTheStatistics) {
    using svc::backend::Fault;
    const std::string me = LogIn();
    // Holding both requests freezes the save at each stage, so the test can see what has been sent
    // and what still waits.
    backend->InjectFault("UpdateUserData", Fault::Hold());
    backend->InjectFault("UpdatePlayerStatistics", Fault::Hold());
    GameVars::saveState.progress.NumBingosWon = 11;
    GameVars::saveState.progress.numGamesPlayed = 20;
    GameVars::totalValueToDateInUSD = 9;
    // A counter instead of a flag, so that a second call of the callback would show as 2.
    int called = 0;
    GameVars::LocalThenRemoteSave([&called] { ++called; });
    EXPECT_TRUE(eng::Log::Contains("RemoteSave Starting"));
    EXPECT_NE(ReadSaveFile().find("\"numGamesPlayed\":20"), std::string::npos) << "the local file first";
    RunFrames(3);
    EXPECT_EQ(backend->HeldCount("UpdateUserData"), 1);
    EXPECT_EQ(backend->HeldCount("UpdatePlayerStatistics"), 0) << "statistics wait for the save state";

    backend->ReleaseHeld("UpdateUserData");
    RunFrames(3);
    EXPECT_NE(BackendSaveState(me).find("\"numGamesPlayed\":20"), std::string::npos);
    EXPECT_EQ(backend->HeldCount("UpdatePlayerStatistics"), 1);
    // The save state has arrived, but the callback still has to wait for the statistics answer.
    EXPECT_EQ(called, 0);
    EXPECT_NE(GameVars::currentABValue, 0) << "the A/B value is asked for beside the statistics";

    backend->ReleaseHeld("UpdatePlayerStatistics");
    RunFrames(3);
    // The statistics are read from the live state: 11 and 20 from progress, 9 from the lifetime
    // spend, and 0 for the two that nothing has set here.
    const std::vector<std::pair<std::string, int>> expected = {{"build_version_android", GameVars::GetBuildNumber()},
                                                               {"total_bingos", 11},
                                                               {"total_bingos_highroller", 0},
                                                               {"total_games_played", 20},
                                                               {"stamp_collection_value", 0},
                                                               {"total_value_to_date", 9}};
    for (const auto& [name, value] : expected) EXPECT_EQ(backend->Statistic(me, name), value) << name;
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(eng::Log::Contains(" StartWritePlayerStatistics Success:True attempts:1"));
}

TEST_F(GameVarsTest, OfflineSaveWritesTheFileAndNeverCallsBack) {
    bool called = false;
    // No login was made, so the remote part cannot finish and the callback stays out. Callers must
    // not hang on it any step that has to happen offline too.
    GameVars::LocalThenRemoteSave([&called] { called = true; });
    RunFrames(10);
    EXPECT_FALSE(called);
    EXPECT_TRUE(eng::Files::Exists(SaveFile()));
}

TEST_F(GameVarsTest, DoResetGivesAFreshStateItsStartingContent) {
    // Values that differ from the defaults, 50 games and a volume of 0.1, so the checks show that
    // the reset really replaced them.
    GameVars::saveState.progress.numGamesPlayed = 50;
    GameVars::saveState.settings.sfxVolume = 0.1f;
    GameVars::DoReset();
    const auto& state = GameVars::saveState;
    EXPECT_EQ(state.progress.numGamesPlayed, 0);
    EXPECT_FLOAT_EQ(state.settings.sfxVolume, 1);
    // The comparison covers order as well as content, with one starting item of each kind, and the
    // same list must be selected.
    EXPECT_EQ(state.ownedShopItems.list,
              (std::vector<std::string>{"dauber_classic", "bingoanim_classic", "avatar_classic", "hat_none"}));
    EXPECT_EQ(state.selectedShopItems.list, state.ownedShopItems.list);
    ASSERT_EQ(state.timedChallenges.size(), 3u);
    for (const auto& c : state.timedChallenges) EXPECT_EQ(c.state, SingleTimedChallengeState::FirstTime);
    EXPECT_EQ(ChallengesSys::GetNumChallengesInactive(), 3);
    // The time is held in seconds: 30 * 60 = 1800 for the first challenge.
    EXPECT_FLOAT_EQ(state.timedChallenges[0].timeNeededInSeconds, 30 * 60);
    EXPECT_EQ(state.timedChallenges[2].rewardInventoryItemID, "chest_large");
    ASSERT_EQ(state.boosters.Count(), 4);
    // Boosters are checked by position, so a change in the order of creation breaks this test even
    // if all four are present.
    const BoosterType order[] = {BoosterType::BingoBonus, BoosterType::TicketBonus, BoosterType::TokenBonus,
                                 BoosterType::CentreDaub};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(state.boosters.list[static_cast<size_t>(i)].type, order[i]);
        EXPECT_FALSE(state.boosters.list[static_cast<size_t>(i)].isActive);
    }
    EXPECT_TRUE(state.progress.firstTimeSetupHasBeenDone);
    // No frame runs between the reset and this line, so both sides read the same moment.
    EXPECT_EQ(state.progress.firstUseDateTime.Get(), GameVars::GetServerDateTimeNow());
}

TEST_F(GameVarsTest, DefaultShopItemsOnlyForKindsWithNothingOwned) {
    ShopItemSys::SetShopItemOwned("avatar_cat");
    ShopItemSys::SetShopItemSelected("avatar_cat", true, true);
    // An avatar is already owned, so that kind gets no default. The other three are added behind
    // it in their usual order, and the chosen avatar stays selected.
    ShopItemSys::SetDefaultShopItemsOwnedIfNothingOwned();
    const auto& owned = GameVars::saveState.ownedShopItems.list;
    EXPECT_EQ(owned, (std::vector<std::string>{"avatar_cat", "dauber_classic", "bingoanim_classic", "hat_none"}));
    EXPECT_TRUE(ShopItemSys::IsShopItemSelected("avatar_cat"));
    EXPECT_FALSE(ShopItemSys::IsShopItemSelected("avatar_classic"));

    // Selecting an item takes the place of the selected one of the same kind only, so the avatar
    // is untouched. The item was never made owned here, which the selection does not require.
    ShopItemSys::SetShopItemSelected("dauber_star", true, true);
    EXPECT_FALSE(ShopItemSys::IsShopItemSelected("dauber_classic"));
    EXPECT_TRUE(ShopItemSys::IsShopItemSelected("avatar_cat"));
}

TEST_F(GameVarsTest, SelfieSpotUnlockByQuestProgress) {
    // The island map: scene 0 with nodes at 100, 250, 400; scene 1 with nodes at 450, 520.
    StandardQuestDB island;
    island.currencyType = CurrencyType::IslandQuestTokens;
    StandardQuestDef a, b;
    for (int v : {100, 250, 400}) a.nodes.push_back({v});
    // Node values count from the end of the scene before: 400 + 50 = 450 and 400 + 120 = 520.
    for (int v : {50, 120}) b.nodes.push_back({v});
    island.questDefs = {a, b};
    StandardQuestDB::islandAsset.Provide(island);

    SelfieCamDef spot;
    spot.gameplayMode = GameplayMode::IslandQuest;
    struct Case {
        int balance, sceneNumber, nodeNumber;
        bool open;
    };
    // Scene and node numbers start at 1, and reaching a node's value exactly is enough: 249 keeps
    // node 2 of scene 1 closed, 250 opens it. Finishing scene 1 at 400 does not open scene 2,
    // whose first node needs 450. Scene 3 is not on the map, so it stays closed at any of these
    // balances.
    const Case cases[] = {
        {0, 1, 1, false},  {99, 1, 1, false},  {100, 1, 1, true}, {249, 1, 2, false},
        {250, 1, 2, true}, {399, 2, 1, false}, {400, 1, 3, true}, {400, 2, 1, false},
        {450, 2, 1, true}, {450, 2, 2, false}, {520, 2, 2, true}, {520, 3, 1, false},
    };
    for (const auto& c : cases) {
        // The balance is the quest progress, so the test sets it directly instead of playing up to
        // it.
        CurrencySys::SetCurrencyDebug(CurrencyType::IslandQuestTokens, c.balance);
        spot.unlockSceneNumber = c.sceneNumber;
        spot.unlockNodeNumber = c.nodeNumber;
        EXPECT_EQ(GameVars::IsSelfieImageUnlocked(spot), c.open) << c.balance << " " << spot.GetUniqueID();
    }
    // Island and city use different maps; a mode the check does not handle answers "locked" and
    // leaves a log line.
    spot.gameplayMode = GameplayMode::CityQuest;
    EXPECT_FALSE(GameVars::IsSelfieImageUnlocked(spot));
    EXPECT_TRUE(eng::Log::Contains("IsSelfieImageUnlocked GameplayMode unhandled CityQuest"));
    // The made-up map sits in a static asset and must be unloaded, or it could reach later tests.
    StandardQuestDB::UnloadAll();
}

TEST_F(GameVarsTest, LootBoxTelemetryEvent) {
    auto win = [](LootBoxItemType type, CurrencyType currency, std::string id, std::string item, int amount) {
        LootBoxWinDef w;
        w.itemDef.type = type;
        w.itemDef.currencyType = currency;
        w.itemDef.id = std::move(id);
        w.itemDef.inventoryItemDefID = std::move(item);
        w.winAmount = amount;
        return w;
    };
    // The first two wins are both coins, so their amounts are added under one currency code: 100 +
    // 50 = 150. The second also has the id "jackpot", for the flag checked below. An inventory
    // item is listed under its own item id.
    const std::vector<LootBoxWinDef> wins{
        win(LootBoxItemType::Currency, CurrencyType::Coins, "coins", "", 100),
        win(LootBoxItemType::Currency, CurrencyType::Coins, "jackpot", "", 50),
        win(LootBoxItemType::InventoryItem, CurrencyType::None, "chest", "chest_small", 1),
        win(LootBoxItemType::Currency, CurrencyType::None, "nothing", "", 7),  // no definition: left out
    };
    // The event is returned as well as sent, so its content can be checked here without a login or
    // the backend.
    auto event = GameVars::SendLootBoxEvent(wins, PlayFabCustomEvent_customevent_lootbox_category::OPEN_CONSUMABLE);
    const CurrencyDef* coins = CurrencyDB::Get()->GetCurrencyDef(CurrencyType::Coins);
    // The currency code is read through this pointer below, so a missing definition has to end the
    // test here.
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(event.category, "OPEN_CONSUMABLE");
    EXPECT_TRUE(event.jackpot);
    EXPECT_EQ(event.items, (std::map<std::string, int>{{coins->playfabCurrencyCode, 150}, {"chest_small", 1}}));
}
