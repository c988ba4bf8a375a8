/*
 * Exercises PlayFabHelper against the test backend: a test logs in, plants backend data or a
 * fault, calls a helper, lets the requests settle and reads the outcome. Downloads hand their
 * parts to the Handle functions, which write into static state such as GameVars, CurrencySys,
 * InventorySys, LootBoxDB and RemoteSettings; some tests call those functions directly with texts
 * of their own. The recurring question is what a missing, empty, unreadable or failed answer
 * leaves behind, and whether the caller's callback still runs. The game-event tests add a
 * published event and a check that counts callbacks, and the social tests use a fixture with a
 * scripted network.
 */
#include <gtest/gtest.h>

#include "backend/EncodeVoucherStringResponse.h"
#include "backend/KXPlayFabWriteResult.h"
#include "backend/LeaderboardPrizeTableDef.h"
#include "backend/LeaderboardPrizeTablesDef.h"
#include "backend/SystemConsts.h"
#include "backend/VoucherReferrals.h"
#include "economy/CatalogSys.h"
#include "economy/CurrencySys.h"
#include "economy/InventorySys.h"
#include "economy/LootBoxDB.h"
#include "foundation/state/DataVersioning.h"
#include "foundation/state/GameVersionDef.h"
#include "foundation/state/RemoteDebugSetting.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/io/DateTime.h"
#include "progression/GameEventSys.h"
#include "tests/backend/BackendGameTest.h"

namespace sb = svc::backend;
using json = nlohmann::json;

namespace {

class PlayFabHelperTest : public BackendGameTest {
protected:
    // A fatal assertion in SetUp keeps GoogleTest from running the test body, so no test goes on
    // with an empty player id.
    void SetUp() override {
        BackendGameTest::SetUp();
        me = LogIn();
        ASSERT_FALSE(me.empty());
    }
    std::string me;
};

PlayFabHelper::TitleDataMap Title(std::initializer_list<std::pair<const std::string, std::string>> entries) {
    return PlayFabHelper::TitleDataMap(entries);
}

// Builds player data as a download would deliver it. The text goes into each record's Value and
// the other fields keep their defaults; a repeated key keeps its last text.
PlayFabHelper::DataMap Data(std::initializer_list<std::pair<std::string, std::string>> entries) {
    PlayFabHelper::DataMap map;
    for (const auto& [key, value] : entries) map[key].Value = value;
    return map;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Common steps and small operations

TEST_F(PlayFabHelperTest, TheInternetFlagFollowsTheLastAnswer) {
    struct Case {
        Fault fault;
        bool available;
    };
    // The expected flag alternates, so each answer has to change it. An HTTP 401 or a backend
    // error still counts as available, because something answered; a lost connection is what
    // clears the flag.
    const Case cases[] = {{Fault::ConnectionLost(), false},
                          {Fault::Http(401), true},
                          {Fault::ConnectionLost(), false},
                          {Fault::Backend(sb::ErrorCode::InvalidParams), true}};
    for (const auto& c : cases) {
        backend->InjectFault("GetTime", c.fault);
        PlayFabHelper::DownloadServerTime_Timed();
        Settle();
        EXPECT_EQ(PlayFabHelper::isInternetAvailable, c.available);
        ASSERT_TRUE(PlayFabHelper::lastError.has_value());
        // The recorded error must name the operation that started the request.
        EXPECT_NE(PlayFabHelper::lastError->callStack.find("DownloadServerTime_Timed"), std::string::npos)
            << PlayFabHelper::lastError->callStack;
    }
    // The last case left the flag true, so it is lowered by hand to prove that a success raises
    // it.
    PlayFabHelper::isInternetAvailable = false;
    PlayFabHelper::DownloadServerTime_Timed();
    Settle();
    EXPECT_TRUE(PlayFabHelper::isInternetAvailable) << "a success marks it available";
    EXPECT_TRUE(eng::Log::Contains("GetServerTime Error"));
}

TEST_F(PlayFabHelperTest, DisplayNamesAreAdjustedBeforeTheyAreSent) {
    struct Case {
        std::string name, sent;
    };
    // Names under three characters get AAA in front, and names over 25 are cut to 24, not 25.
    // Length is counted in UTF-16 units: two accented letters count as 2 although they take four
    // bytes. In the last case 23 letters, a pair of units and one more letter make 26; a cut at 24
    // would split the pair, so 23 remain.
    const Case cases[] = {
        {"", "AAA"},
        {"Jo", "AAAJo"},
        {"Ann", "Ann"},
        {std::string(25, 'x'), std::string(25, 'x')},
        {std::string(26, 'y'), std::string(24, 'y')},
        {"\xC3\xA9\xC3\xA9", "AAA\xC3\xA9\xC3\xA9"},                              // two characters, four bytes
        {std::string(23, 'z') + "\xF0\x9F\x8E\xB2" + "a", std::string(23, 'z')},  // a pair does not fit in 24
    };
    for (const auto& c : cases) EXPECT_EQ(PlayFabHelper::AdjustDisplayName(c.name), c.sent) << c.name;

    bool called = false;
    PlayFabHelper::WriteDisplayNameToPlayfab(
        "Jo", [&called] { called = true; }, true);
    Settle();
    EXPECT_TRUE(called);
    // The local name takes the adjusted form, the same one that is sent.
    EXPECT_EQ(PlayFabHelper::displayName, "AAAJo");

    PlayFabHelper::currentLoggedInPlayFabID = me;
    EXPECT_EQ(PlayFabHelper::CreateGuestName(), "Guest_" + me);
}

TEST_F(PlayFabHelperTest, AnImmediateSaveNeedsALoginAndNeverRetries) {
    // Without a session the call does nothing, not even its callback, so a caller must not wait
    // for one.
    svc::backend::Client::Default().ForgetSession();
    bool called = false;
    PlayFabHelper::WritePlayerInfoImmediately([&called] { called = true; });
    Settle();
    EXPECT_FALSE(called) << "nothing at all while not logged in";

    me = LogIn();
    GameVars::saveState.progress.numGamesPlayed = 5;
    // The first save fails and is not repeated, which is why the backend still has no SaveState
    // after settling. This path also bypasses the common error step: lastError stays empty and the
    // internet flag stays true despite the lost connection.
    backend->InjectFault("UpdateUserData", Fault::ConnectionLost());
    PlayFabHelper::WritePlayerInfoImmediately([&called] { called = true; });
    Settle();
    EXPECT_TRUE(called) << "the action runs after an error too";
    EXPECT_FALSE(backend->PlayerData(me, "SaveState").has_value());
    EXPECT_FALSE(PlayFabHelper::lastError.has_value()) << "its errors are not recorded";
    EXPECT_TRUE(PlayFabHelper::isInternetAvailable);

    // The flag is cleared so that the second call has to set it again.
    called = false;
    PlayFabHelper::WritePlayerInfoImmediately([&called] { called = true; });
    Settle();
    EXPECT_TRUE(called);
    // A missing entry becomes an empty text, so the search fails as an ordinary expectation
    // instead of throwing on an empty optional.
    EXPECT_NE(backend->PlayerData(me, "SaveState").value_or("").find("\"numGamesPlayed\":5"), std::string::npos);
}

TEST_F(PlayFabHelperTest, AScriptErrorArrivesAsAResult) {
    // A fault under the function's name makes the script fail while the request itself succeeds,
    // so the answer goes to the success callback with Error filled. Callers have to look at Error
    // there.
    backend->InjectFault("Client_CanSendGift", Fault::ScriptError("boom"));
    std::optional<sb::ExecuteCloudScriptResult> got;
    bool failed = false;
    PlayFabHelper::ExecuteCloudScript(
        SystemConsts::playfabcloudscript_CanSendGift, json(),
        [&got](const sb::ExecuteCloudScriptResult& r) { got = r; }, [&failed](const sb::Error&) { failed = true; });
    Settle();
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(failed);
    ASSERT_TRUE(got->Error.has_value());

    // A fault under the request's name is a transport failure, and this one reaches the error
    // callback.
    backend->InjectFault("ExecuteCloudScript", Fault::ConnectionLost());
    PlayFabHelper::ExecuteCloudScript(SystemConsts::playfabcloudscript_CanSendGift, json(), nullptr,
                                      [&failed](const sb::Error&) { failed = true; });
    Settle();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(PlayFabHelper::isInternetAvailable);
}

TEST_F(PlayFabHelperTest, FunctionResultsReadByFieldName) {
    sb::ExecuteCloudScriptResult result;
    result.FunctionResult = {{"encodedString", "ABC"}};
    EncodeVoucherStringResponse read;
    // Old content is planted to show that a field absent from the answer is reset, not left over.
    read.error = "old";
    ASSERT_TRUE(PlayFabHelper::ReadFunctionResult(result, read, "test"));
    EXPECT_EQ(read.error, "") << "a result without error reads as success";
    EXPECT_EQ(read.encodedString, "ABC");

    // A field of the wrong type, a plain text and a null are all refused. The target keeps its old
    // content, so a failed read never leaves it half filled.
    for (json bad : {json{{"encodedString", 5}}, json("text"), json()}) {
        result.FunctionResult = bad;
        EncodeVoucherStringResponse kept;
        kept.encodedString = "old";
        EXPECT_FALSE(PlayFabHelper::ReadFunctionResult(result, kept, "test")) << bad.dump();
        EXPECT_EQ(kept.encodedString, "old");
    }
    EXPECT_TRUE(eng::Log::Contains("test: the function gave no result"));
}

// A new account holds 1000 Coins, so a purchase at 500 leaves 500, and the helper downloads
// balances and items before it reports success.
TEST_F(PlayFabHelperTest, APurchaseWithVirtualCurrencyDownloadsBalancesAndItems) {
    std::optional<bool> ok;
    PlayFabHelper::PurchaseUsingVC("chest.bronze", 500, "CO", [&ok](bool success, const sb::Error*) { ok = success; });
    RunUntil([&] { return ok.has_value(); }, 30);
    // The fallback is the failing value, false here and true for the refused purchase below, so an
    // answer that never came cannot pass as the expected one.
    ASSERT_TRUE(ok.value_or(false));
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 500);
    ASSERT_NE(InventorySys::GetPlayfabItemFromInventoryCacheItemID("chest.bronze"), nullptr);
    EXPECT_TRUE(eng::Log::Contains("Purchase item success chest.bronze"));

    ok.reset();
    // The price sent must match the catalog's: 400 is refused and the balance stays at 500.
    PlayFabHelper::PurchaseUsingVC("chest.bronze", 400, "CO", [&ok](bool success, const sb::Error*) { ok = success; });
    RunUntil([&] { return ok.has_value(); }, 30);
    EXPECT_FALSE(ok.value_or(true)) << "a wrong price is refused";
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 500);
}

TEST_F(PlayFabHelperTest, FriendsListAndRemoval) {
    // A second client on the same transport and title creates accounts on the same backend, while
    // the default client keeps its own session as the player under test.
    sb::Client other;
    other.SetTransport(backend);
    other.SetTitleId(svc::backend::Client::Default().TitleId());
    std::vector<std::string> ids;
    for (const char* device : {"friend-a", "friend-b"}) {
        sb::LoginWithCustomIDRequest r;
        r.CustomId = device;
        r.CreateAccount = true;
        other.LoginWithCustomID(
            r, [&ids](const sb::LoginResult& res) { ids.push_back(res.PlayFabId); }, nullptr);
        // Each login finishes before the next starts, so ids follows the order of the devices.
        Settle();
    }
    ASSERT_EQ(ids.size(), 2u);
    for (const auto& id : ids) backend->MakeFriends(me, id);
    bool done = false;
    PlayFabHelper::FetchFriendsList([&done] { done = true; });
    Settle();
    EXPECT_TRUE(done);
    ASSERT_EQ(PlayFabHelper::localFriendsList.size(), 2u);

    PlayFabHelper::RemoveFriend(ids[0]);
    // Checked before anything settles, so the local list must shrink at once rather than when the
    // backend answers.
    ASSERT_EQ(PlayFabHelper::localFriendsList.size(), 1u);
    EXPECT_EQ(PlayFabHelper::localFriendsList[0].FriendPlayFabId, ids[1]);
    Settle();
    // The list is fetched anew, since the local removal alone says nothing about the backend.
    PlayFabHelper::FetchFriendsList(nullptr);
    Settle();
    EXPECT_EQ(PlayFabHelper::localFriendsList.size(), 1u) << "the backend dropped the friendship too";
}

// ---------------------------------------------------------------------------------------------
// The combined download

TEST_F(PlayFabHelperTest, TheCombinedDownloadFillsTheGameState) {
    // The planted values differ from the defaults where they can, so that each check below shows
    // its own part of the answer was read and stored.
    SaveState_GameVars remote;
    remote.progress.numGamesPlayed = 12;
    SetSaveStateOnBackend(me, remote.ToJson());
    backend->SetBalance(me, "CO", 777);
    backend->GrantItem(me, "chest.bronze");
    backend->SetStatistic(me, "abtest_value", 2);
    backend->SetTitleData("DataVersioning", R"({"statsVersion":3})");
    backend->SetTitleData("GameVersion_GooglePlay", R"({"dateTimeUploaded":1,"versionNumber":5,"forceUpgrade":true})");
    backend->SetPlayerData(
        me, "RemoteDebug",
        R"({"level":4,"expiryTimeStamp":)" + std::to_string(BuildDatePlus(eng::TimeSpan::TicksPerDay * 3650)) + "}",
        sb::UserDataPermission::Private);
    backend->SetPlayerData(me, "Referrals", R"({"ids":["P1","P2"]})", sb::UserDataPermission::Private, true);
    GameVars::saveState.stats.games = 9;

    auto result = DownloadCombined(true);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->success);
    EXPECT_EQ(result->numAttempts, 1);
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 12);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 777);
    // This test did not set that balance, so 50 is what the account started with. The same goes
    // for the prize table checked below.
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::BingoTokens), 50);
    EXPECT_EQ(InventorySys::GetNumCachedInventoryItems(), 1);
    EXPECT_EQ(GameVars::saveState.systemInfo.abTestValue, 2);
    EXPECT_EQ(GameVars::dataVersioning.statsVersion, 3);
    // The saved statistics take over the downloaded version number when they are reset.
    EXPECT_EQ(GameVars::saveState.stats.versionNumber, 3);
    EXPECT_EQ(GameVars::saveState.stats.games, 0) << "a new statistics version resets them";
    EXPECT_EQ(GameVars::requiredGameVersion.versionNumber, 5);
    EXPECT_TRUE(GameVars::IsLatestVersionForceUpgrade());
    ASSERT_TRUE(GameVars::remoteDebugSetting.has_value());
    EXPECT_EQ(GameVars::remoteDebugSetting->level, 4);
    EXPECT_EQ(GameVars::successfulReferrals.ids, (std::vector<std::string>{"P1", "P2"}));
    ASSERT_EQ(GameVars::leaderboardPrizeTables.prizeTableDefs.size(), 1u);
    EXPECT_EQ(GameVars::leaderboardPrizeTables.prizeTableDefs[0].statName, "daily_bingos");
    EXPECT_FALSE(PlayFabHelper::facebookIsLinked);
    EXPECT_FALSE(PlayFabWriter::IsInError());
}

// The remote copy says 12 and the local one 3, so the flag passed to the download decides which
// survives. With false, local progress is not overwritten.
TEST_F(PlayFabHelperTest, WithoutTheSaveStateTheSaveStateIsLeftAlone) {
    SaveState_GameVars remote;
    remote.progress.numGamesPlayed = 12;
    SetSaveStateOnBackend(me, remote.ToJson());
    GameVars::saveState.progress.numGamesPlayed = 3;
    ASSERT_TRUE(DownloadCombined(false).has_value());
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 3);
}

TEST_F(PlayFabHelperTest, ASaveStateTextIsReadOverTheCurrentState) {
    GameVars::saveState.lastViewedShopNumPlays = 9;
    GameVars::saveState.progress.numGamesPlayed = 2;
    // The text holds a single field. Reading it must overlay the current state, so 9 for the shop
    // field survives while the games go from 2 to 4.
    SetSaveStateOnBackend(me, R"({"progress":{"numGamesPlayed":4}})");
    ASSERT_TRUE(DownloadCombined(true).has_value());
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 4);
    EXPECT_EQ(GameVars::saveState.lastViewedShopNumPlays, 9) << "fields the text lacks keep their values";

    SetSaveStateOnBackend(me, "");
    ASSERT_TRUE(DownloadCombined(true).has_value());
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 4) << "an empty entry changes nothing";

    // The text is readable but its index is beyond the top bet level. The index is brought into
    // range while the 1000 games pass unchanged.
    SetSaveStateOnBackend(me, R"({"progress":{"numGamesPlayed":1000,"betLevelIndex":99}})");
    ASSERT_TRUE(DownloadCombined(true).has_value());
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 1000);
    EXPECT_LE(GameVars::saveState.progress.betLevelIndex, GameVars::GetBetLevelMaxIndex())
        << "the backend's copy is checked like the local file";
}

TEST_F(PlayFabHelperTest, TitleDataContainersApplyOnlyWhenLaterThanTheBuild) {
    struct Case {
        int64_t ticksAfterBuild;
        bool applied;
    };
    // The comparison is strict: a container stamped one tick before the build or at the same tick
    // is ignored, and one tick after is applied. On a tie the built-in data wins.
    const Case cases[] = {{-1, false}, {0, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticksAfterBuild);
        // Both holders are static, so they are emptied to keep one case from showing the result of
        // another.
        RemoteSettings::Reset();
        LootBoxDB::Unload();
        RemoteSettingsDataContainer rs;
        rs.timeStamp = BuildDatePlus(c.ticksAfterBuild);
        backend->SetTitleData("RS1", eng::json::ToJson(rs));
        backend->SetTitleData("LootBoxes",
                              R"({"timeStamp":)" + std::to_string(BuildDatePlus(c.ticksAfterBuild)) +
                                  R"(,"inners":[{"id":"chest_small","description":"server","items":[]}]})");
        ASSERT_TRUE(DownloadCombined(false).has_value());
        EXPECT_EQ(RemoteSettings::titleDataRemoteSettings != nullptr, c.applied);
        ASSERT_NE(LootBoxDB::Get(), nullptr);
        EXPECT_EQ(LootBoxDB::Get()->lootBoxTypes[0]->innerFromServer.has_value(), c.applied);
    }
}

TEST_F(PlayFabHelperTest, PrizeTablesTakeTheLastMatchingServerEntry) {
    // One tick after the build date is the earliest stamp that is accepted; with an older one the
    // whole text would be ignored.
    const int64_t stamp = BuildDatePlus(1);
    const std::string text = R"({"timeStamp":)" + std::to_string(stamp) + R"(,"inners":[
        {"id":"chest_small","description":"first","items":[{"id":"a","amount":1}]},
        {"id":"chest_small","description":"second","items":[{"id":"b","amount":2},{"id":"c","amount":3}]},
        {"id":"chest_large","description":"big","items":[]}]})";
    PlayFabHelper::HandleTitleLootBoxes(Title({{"LootBoxes", text}}));
    // The tables are in built-in order: small, medium, large. Small appears twice in the text and
    // takes the later entry, medium is absent and keeps its built-in contents with a log line, and
    // large counts as supplied although its item list is empty.
    const auto& tables = LootBoxDB::Get()->lootBoxTypes;
    ASSERT_TRUE(tables[0]->innerFromServer.has_value());
    EXPECT_EQ(tables[0]->Data().description, "second");
    ASSERT_EQ(tables[0]->GetItems().size(), 2u);
    EXPECT_EQ(tables[0]->GetItems()[1].amount, 3);
    EXPECT_EQ(tables[0]->inner.description, "Small chest") << "the built-in contents stay";
    EXPECT_FALSE(tables[1]->innerFromServer.has_value());
    EXPECT_TRUE(eng::Log::Contains("Not Found LB chest_medium"));
    EXPECT_TRUE(tables[2]->innerFromServer.has_value());

    // Applying the same text twice must not depend on server contents being absent, as happens
    // when the download is repeated.
    PlayFabHelper::HandleTitleLootBoxes(Title({{"LootBoxes", text}}));
    EXPECT_EQ(LootBoxDB::Get()->lootBoxTypes[0]->Data().description, "second") << "applying it again keeps it";
}

// An empty text and a missing key are different cases. For prize tables and the debug setting,
// empty keeps the current value and missing clears it; a missing version key resets the number to
// 0; referrals are kept either way.
TEST_F(PlayFabHelperTest, MissingAndEmptyKeys) {
    LeaderboardPrizeTableDef table{"A", "daily_bingos", {}};
    GameVars::leaderboardPrizeTables.prizeTableDefs = {table};
    PlayFabHelper::HandleTitleLeaderboardPrizeTables(Title({{"LeaderboardPrizeTableInfo", ""}}));
    EXPECT_EQ(GameVars::leaderboardPrizeTables.prizeTableDefs.size(), 1u) << "an empty text keeps the set";
    PlayFabHelper::HandleTitleLeaderboardPrizeTables(Title({}));
    EXPECT_TRUE(GameVars::leaderboardPrizeTables.prizeTableDefs.empty()) << "a missing key empties it";

    GameVars::remoteDebugSetting = RemoteDebugSetting{3, BuildDatePlus(eng::TimeSpan::TicksPerDay * 3650)};
    PlayFabHelper::HandlePlayerRemoteDebug(Data({{"RemoteDebug", ""}}));
    EXPECT_TRUE(GameVars::remoteDebugSetting.has_value()) << "an empty text keeps the setting";
    PlayFabHelper::HandlePlayerRemoteDebug(Data({}));
    EXPECT_FALSE(GameVars::remoteDebugSetting.has_value()) << "a missing key drops it";
    // The setting reads correctly, but its time is long past, so the handler logs that and stores
    // nothing.
    PlayFabHelper::HandlePlayerRemoteDebug(Data({{"RemoteDebug", R"({"level":7,"expiryTimeStamp":1})"}}));
    EXPECT_FALSE(GameVars::remoteDebugSetting.has_value()) << "an expired one is dropped at once";
    EXPECT_TRUE(eng::Log::Contains("UpdateRemoteDebug out of time"));

    GameVars::requiredGameVersion.versionNumber = 8;
    PlayFabHelper::HandleTitleVersioning(Title({}));
    EXPECT_EQ(GameVars::requiredGameVersion.versionNumber, 0);

    // The current version drops to 0 while the saved statistics still say 4. That difference alone
    // must not reset them, so the 6 games stay.
    GameVars::dataVersioning.statsVersion = 4;
    GameVars::saveState.stats.versionNumber = 4;
    GameVars::saveState.stats.games = 6;
    PlayFabHelper::HandleDataVersioning(Title({}));
    EXPECT_EQ(GameVars::dataVersioning.statsVersion, 0);
    EXPECT_EQ(GameVars::saveState.stats.games, 6) << "no statistics reset without the key";

    GameVars::successfulReferrals.ids = {"X"};
    PlayFabHelper::HandlePlayerReadOnlyData_Referrals(Data({{"Referrals", ""}}));
    PlayFabHelper::HandlePlayerReadOnlyData_Referrals(Data({}));
    EXPECT_EQ(GameVars::successfulReferrals.ids, std::vector<std::string>{"X"});

    GameVars::saveState.systemInfo.abTestValue = -1;
    // The entries are taken in order and the unrelated statistic is passed over, so the value goes
    // from -1 to 1 and then to 2.
    PlayFabHelper::HandlePlayerStatistics({{"abtest_value", 1, 0}, {"daily_bingos", 5, 0}, {"abtest_value", 2, 1}});
    EXPECT_EQ(GameVars::saveState.systemInfo.abTestValue, 2) << "the last one wins";

    PlayFabHelper::HandlePlayerProfile(sb::PlayerProfileModel{});
    EXPECT_EQ(PlayFabHelper::displayName, "") << "an empty name is taken too";
    sb::PlayerProfileModel spender;
    spender.DisplayName = "Sam";
    // The amount is kept in whole dollars: 2599 cents become 25 and the remaining 99 are dropped.
    spender.TotalValueToDateInUSD = 2599;  // cents
    PlayFabHelper::HandlePlayerProfile(spender);
    EXPECT_EQ(PlayFabHelper::displayName, "Sam");
    EXPECT_EQ(GameVars::totalValueToDateInUSD, 25);
}

TEST_F(PlayFabHelperTest, UnreadableBackendTextsChangeNothing) {
    // Each record starts with a value of its own, so both an overwrite and a reset to defaults
    // would show.
    GameVars::saveState.progress.numGamesPlayed = 3;
    GameVars::leaderboardPrizeTables.prizeTableDefs = {LeaderboardPrizeTableDef{"A", "daily_bingos", {}}};
    GameVars::requiredGameVersion.versionNumber = 2;
    GameVars::dataVersioning.statsVersion = 1;
    GameVars::remoteDebugSetting = RemoteDebugSetting{3, BuildDatePlus(eng::TimeSpan::TicksPerDay * 3650)};
    GameVars::successfulReferrals.ids = {"X"};
    // Broken JSON, the wrong kind of text, and a value of the wrong type for a field of each record.
    const char* broken[] = {"{\"progress\":", "[1,2]",
                            R"({"progress":{"numGamesPlayed":"many"},"prizeTableDefs":{},"versionNumber":"5",
                                "statsVersion":true,"level":[],"ids":"P1","inners":[{"items":[{"amount":"x"}]}],
                                "remoteSettingsA":5})"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // Cleared in each round, otherwise the messages of the first text would satisfy the log
        // checks for the later ones.
        eng::Log::ClearRecent();
        PlayFabHelper::HandleSaveState(Data({{"SaveState", text}}));
        PlayFabHelper::HandleTitleLeaderboardPrizeTables(Title({{"LeaderboardPrizeTableInfo", text}}));
        PlayFabHelper::HandleTitleVersioning(Title({{"GameVersion_GooglePlay", text}}));
        PlayFabHelper::HandleDataVersioning(Title({{"DataVersioning", text}}));
        PlayFabHelper::HandlePlayerRemoteDebug(Data({{"RemoteDebug", text}}));
        PlayFabHelper::HandlePlayerReadOnlyData_Referrals(Data({{"Referrals", text}}));
        PlayFabHelper::HandleTitleLootBoxes(Title({{"LootBoxes", text}}));
        PlayFabHelper::HandleTitleRemoteSettings(Title({{"RS1", text}}));
        EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 3);
        EXPECT_EQ(GameVars::leaderboardPrizeTables.prizeTableDefs.size(), 1u);
        EXPECT_EQ(GameVars::requiredGameVersion.versionNumber, 2);
        EXPECT_EQ(GameVars::dataVersioning.statsVersion, 1);
        EXPECT_TRUE(GameVars::remoteDebugSetting.has_value());
        EXPECT_EQ(GameVars::successfulReferrals.ids, std::vector<std::string>{"X"});
        EXPECT_FALSE(LootBoxDB::Get()->lootBoxTypes[0]->innerFromServer.has_value());
        EXPECT_EQ(RemoteSettings::titleDataRemoteSettings, nullptr);
        // Each handler must log its own key, so one message cannot stand in for the others.
        for (const char* key : {"SaveState", "LeaderboardPrizeTableInfo", "GameVersion_GooglePlay", "DataVersioning",
                                "RemoteDebug", "Referrals", "LootBoxes", "RS1"})
            EXPECT_TRUE(eng::Log::Contains(std::string("Backend data ") + key + " is not")) << key;
    }
}

TEST_F(PlayFabHelperTest, ACombinedAnswerWithoutThePlayersDataWaitsForRetry) {
    SetSaveStateOnBackend(me, R"({"progress":{"numGamesPlayed":6}})");
    // The answer is well formed and reports success but lacks the player's data. It has to count
    // as a failed download, not as a player with nothing saved, so the callback stays silent and
    // the writer stays in error.
    backend->InjectFault("GetPlayerCombinedInfo", Fault::BrokenAnswer(R"({"code":200,"data":{"PlayFabId":"x"}})"));
    EXPECT_FALSE(DownloadCombined(true, 20).has_value());
    EXPECT_TRUE(PlayFabWriter::DownloadPlayerInfo_isInError);
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 0);
    // Forces the resend right away, so a few frames are enough to complete it. The fault is used
    // up by then and the saved 6 games arrive.
    PlayFabWriter::ForceRetryAll();
    RunFrames(5);
    EXPECT_FALSE(PlayFabWriter::IsInError());
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 6);
}

TEST_F(PlayFabHelperTest, TimedDownloadsAreNeverSkipped) {
    // A recent load time does lead to a skip, but an empty one does not, and SetLastLoadedItem
    // leaves an empty time empty. Together these mean that the download is not skipped.
    EXPECT_FALSE(PlayFabHelper::TestShouldSkipLoadTimedItem(std::nullopt, eng::TimeSpan(0, 10, 0)));
    std::optional<eng::DateTime> last = eng::DateTime::UtcNow();
    EXPECT_TRUE(PlayFabHelper::TestShouldSkipLoadTimedItem(last, eng::TimeSpan(0, 10, 0)));
    std::optional<eng::DateTime> none;
    PlayFabHelper::SetLastLoadedItem(none);
    EXPECT_FALSE(none.has_value()) << "an empty last-load time stays empty";

    ASSERT_TRUE(DownloadCombined(true).has_value());
    // The backend copy changes between two downloads. Reading 44 after a minute proves that the
    // second one really went out.
    SetSaveStateOnBackend(me, R"({"progress":{"numGamesPlayed":44}})");
    RunSeconds(60);
    ASSERT_TRUE(DownloadCombined(true).has_value());
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 44);
    // The stored time is still empty after two downloads. If it were ever filled, downloads that
    // follow closely would start to be skipped.
    EXPECT_FALSE(PlayFabHelper::StartDownloadCombinedInfo_LastTime.has_value());
}

// ---------------------------------------------------------------------------------------------
// Smaller downloads

TEST_F(PlayFabHelperTest, TheCatalogIsEmptiedAndRefilled) {
    // Counts the callbacks of three downloads, two that succeed and one that fails.
    int done = 0;
    PlayFabHelper::DownloadCatalog_Timed([&done] { ++done; });
    // No frame has run yet, so the catalog is empty from the call until the answer. Code that
    // reads it in between must cope with that.
    EXPECT_TRUE(CatalogSys::catalogItems.empty()) << "emptied before the request";
    Settle();
    const size_t n = CatalogSys::catalogItems.size();
    const auto seed = svc::backend::LoadSeedFile(eng::Application::contentPath() + "/backend/seed.json");
    EXPECT_EQ(n, seed["catalog"].size()) << "the whole seeded catalog";
    EXPECT_EQ(CatalogSys::catalogItems[0].ItemId, "chest.bronze");
    // The size must again be n, not 2n, which shows that the items are replaced and not appended.
    PlayFabHelper::DownloadCatalog_Timed([&done] { ++done; });
    Settle();
    EXPECT_EQ(CatalogSys::catalogItems.size(), n);
    // Because the list is emptied before the request, a failure leaves no catalog at all, and the
    // callback runs all the same.
    backend->InjectFault("GetCatalogItems", Fault::Http(500));
    PlayFabHelper::DownloadCatalog_Timed([&done] { ++done; });
    Settle();
    EXPECT_EQ(done, 3) << "it calls back after a failure too";
    EXPECT_FALSE(CatalogSys::IsCatalogAvailable());
    EXPECT_TRUE(eng::Log::Contains("GetCatalog Error"));
}

TEST_F(PlayFabHelperTest, SegmentsStatisticsAndServerTime) {
    backend->AddSegmentMember("INGAME_can_show_ads_2", me);
    PlayFabHelper::DownloadPlayerSegments_Timed();
    Settle();
    EXPECT_TRUE(GameVars::IsInSegment("INGAME_can_show_ads_2"));
    // Segments differ from server time and inventory here: a failed download clears them, while
    // those two keep their last good value.
    backend->InjectFault("GetPlayerSegments", Fault::ConnectionLost());
    PlayFabHelper::DownloadPlayerSegments_Timed();
    Settle();
    EXPECT_TRUE(GameVars::currentSegments.empty()) << "a failed download leaves none, not the old ones";

    backend->SetStatistic(me, "VOUCHERS_num_sent", 4);
    std::vector<sb::StatisticValue> got;
    auto collect = [&got](const sb::StatisticValue& v) { got.push_back(v); };
    PlayFabHelper::GetPlayerStatistic("VOUCHERS_num_sent", collect, nullptr);
    // This statistic was never set. The caller still gets an answer, with value 0 and version 1,
    // and need not handle a missing entry.
    PlayFabHelper::GetPlayerStatistic("daily_gifts_sent", collect, nullptr);
    Settle();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].Value, 4);
    EXPECT_EQ(got[1].StatisticName, "daily_gifts_sent");
    EXPECT_EQ(got[1].Value, 0);
    EXPECT_EQ(got[1].Version, 1u);

    backend->SetNow({eng::ToEpochMilliseconds(eng::DateTime(2030, 1, 2, 3, 4, 5))});
    PlayFabHelper::DownloadServerTime_Timed();
    Settle();
    ASSERT_TRUE(GameVars::hasDownloadedServerDateTime);
    const eng::DateTime anchor = GameVars::lastDownloadedServerDateTime;
    EXPECT_EQ(anchor, eng::DateTime(2030, 1, 2, 3, 4, 5));
    // The backend clock moves on a year before the failing call, so an anchor still in 2030 cannot
    // be the result of a fresh answer.
    backend->SetNow({eng::ToEpochMilliseconds(eng::DateTime(2031, 1, 1))});
    backend->InjectFault("GetTime", Fault::Http(503));
    PlayFabHelper::DownloadServerTime_Timed();
    Settle();
    EXPECT_EQ(GameVars::lastDownloadedServerDateTime, anchor) << "a failed GetTime keeps the old anchor";
}

TEST_F(PlayFabHelperTest, TheABValueComesFromTheServerSideFunction) {
    PlayFabHelper::SetABTestValue(nullptr);
    Settle();
    // The function picks one of two values, so the test accepts either.
    EXPECT_TRUE(GameVars::currentABValue == 1 || GameVars::currentABValue == 2) << GameVars::currentABValue;
    // The request succeeds but the function returns nothing. The value falls to 0 and the callback
    // still runs.
    backend->InjectFault("SetABTestStatValueWithReturn", Fault::NoFunctionResult());
    int called = 0;
    PlayFabHelper::SetABTestValue([&called] { ++called; });
    Settle();
    EXPECT_EQ(GameVars::currentABValue, 0);
    EXPECT_EQ(called, 1);
    // Here the request itself fails, so the callback is not run and the count stays at 1. A caller
    // cannot rely on it as a completion signal in that case.
    backend->InjectFault("ExecuteCloudScript", Fault::ConnectionLost());
    PlayFabHelper::SetABTestValue([&called] { ++called; });
    Settle();
    EXPECT_EQ(called, 1) << "only the error step runs after a failed request";
}

TEST_F(PlayFabHelperTest, InventoryAndCurrencyDownloads) {
    backend->GrantItem(me, "chest.gold");
    backend->SetBalance(me, "BT", 3);
    bool done = false;
    PlayFabHelper::DownloadPlayerCurrencies_Always([&done] { done = true; });
    Settle();
    EXPECT_TRUE(done);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::BingoTokens), 3);
    // The account owns an item, yet the currency download must not fill the inventory cache; that
    // takes the separate download below.
    EXPECT_FALSE(InventorySys::inventoryCache.has_value()) << "currencies only";

    PlayFabHelper::DownloadUserInventoryAndCache_Timed(nullptr, false);
    Settle();
    EXPECT_EQ(InventorySys::GetNumCachedInventoryItems(), 1);

    // The failure reaches the caller's error callback, while the cache keeps the one item already
    // loaded.
    backend->InjectFault("GetUserInventory", Fault::Http(500));
    bool failed = false;
    PlayFabHelper::DownloadUserInventoryAfterAction(nullptr, [&failed](const sb::Error&) { failed = true; });
    Settle();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(eng::Log::Contains("GetUserInventory_Fail"));
    EXPECT_EQ(InventorySys::GetNumCachedInventoryItems(), 1) << "a failed download keeps the cache";

    CurrencySys::SetCurrencyLocal(CurrencyType::Coins, 10);
    // An unknown currency code is logged and passed over without stopping the known one beside it,
    // so Coins go from 10 to 20.
    PlayFabHelper::HandlePlayerCurrency({{"ZZ", 99}, {"CO", 20}});
    EXPECT_TRUE(eng::Log::Contains("GetCurrencyTypeFromPlayfabCurrencyCode: Invalid: ZZ"));
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 20);
}

// ---------------------------------------------------------------------------------------------
// The game-event check

class GameEventCheckTest : public PlayFabHelperTest {
protected:
    // A server event running from an hour ago to a day from now, on the test clock.
    void PublishEvent(const std::string& uniqueID) {
        // The backend clock is set to the test clock, because the server-side function decides by
        // its own time which event is running.
        const int64_t now = eng::ToEpochMilliseconds(eng::DateTime::UtcNow());
        backend->SetNow({now});
        // Times are in milliseconds: the start is 3600000, or one hour, back, and the end is
        // 86400000, or one day, ahead. Play stops after 80000000, a little over 22 hours, and so
        // before the event ends.
        json ev = {{"uniqueID", uniqueID},
                   {"eventID", "fair"},
                   {"numItems", 50},
                   {"title", "Fair"},
                   {"startTimeUnix", now - 3600000},
                   {"endTimeUnix", now + 86400000},
                   {"playableUntilTimeUnix", now + 80000000}};
        // Starts two days from now, after the first event has ended, so it can be reported as the
        // next event but not as the active one.
        json next = {
            {"uniqueID", "next-1"}, {"startTimeUnix", now + 2 * 86400000LL}, {"endTimeUnix", now + 3 * 86400000LL}};
        backend->SetTitleData("ServerGameEventData", json{{"events", {ev, next}}}.dump());
    }
    // Runs one check and returns how often its callback ran, which should be 1 whatever the
    // outcome. The callback refers to a local variable, so the requests must settle before this
    // returns.
    int Check() {
        int called = 0;
        PlayFabHelper::GetActiveGameEvent_Timed([&called] { ++called; });
        Settle();
        return called;
    }
};

// Server event ids name files and content keys; an unsafe one, no items or a start after the end
// change nothing, with one log line.
TEST_F(GameEventCheckTest, AnUnsafeOrUnsoundEventChangesNothing) {
    PublishEvent("run-1");
    ASSERT_EQ(Check(), 1);
    // A copy, not a reference: the saved event may change during the checks and this has to keep
    // the old values.
    const SaveState_GameEvent before = GameEventSys::GetGameEvent();
    ASSERT_TRUE(before.gameEventDef.has_value());
    const int64_t now = eng::ToEpochMilliseconds(eng::DateTime::UtcNow());
    struct Case {
        const char* name;
        json active;
        json next;
    };
    const json sound = {{"uniqueID", "run-2"},
                        {"eventID", "fair"},
                        {"numItems", 5},
                        {"startTimeUnix", now - 1000},
                        {"endTimeUnix", now + 86400000},
                        {"playableUntilTimeUnix", now + 80000000}};
    // Changes one field in a fresh copy of a sound event, so each case fails for a single reason.
    auto with = [&sound](const char* key, json value) {
        json j = sound;
        j[key] = std::move(value);
        return j;
    };
    const std::vector<Case> cases = {
        {"path in the id", with("eventID", "../x"), json::object()},
        {"hyphen in the id", with("eventID", "a-b"), json::object()},
        {"no items", with("numItems", 0), json::object()},
        {"start after end", with("startTimeUnix", now + 90000000), json::object()},
        {"unsafe next id", sound, json{{"uniqueID", "n"}, {"eventID", "x/y"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The function's answer as the server would send it.
        const json answer = {{"error", ""}, {"eventIsActive", true}, {"activeEvent", c.active}, {"nextEvent", c.next}};
        // With an empty error text and an answer attached, this makes the function return the
        // given answer, whatever the published event says.
        backend->InjectFault(SystemConsts::playfabcloudscript_Client_TestGameEvent, Fault::ScriptError("", answer), 1);
        // With no last-load time the check cannot be skipped as too recent.
        PlayFabHelper::GetActiveGameEventLastTime.reset();
        eng::Log::ClearRecent();
        ASSERT_EQ(Check(), 1);
        const SaveState_GameEvent& now_ = GameEventSys::GetGameEvent();
        EXPECT_EQ(now_.uniqueID, before.uniqueID);
        EXPECT_EQ(now_.gameEventDef->eventID, "fair");
        // Counts lines, since a refused answer should be logged once, not once for each failed
        // rule.
        EXPECT_EQ(eng::Log::Count("response error"), 1);
    }
}

// Answers that don't read as the result record (a field missing or of the wrong type, a broken
// body) change nothing; times are read as the exact 64-bit milliseconds sent.
TEST_F(GameEventCheckTest, AnAnswerThatDoesNotReadChangesNothingAndTimesAreExact) {
    const int64_t now = eng::ToEpochMilliseconds(eng::DateTime::UtcNow());
    backend->SetNow({now});
    // The offsets do not end in whole seconds, so rounding anywhere along the way would change the
    // values compared below.
    json sound = {{"uniqueID", "exact_1"},
                  {"eventID", "fair"},
                  {"numItems", 5},
                  {"startTimeUnix", now - 1234567},
                  {"endTimeUnix", now + 86400001},
                  {"playableUntilTimeUnix", now + 80000003}};
    // Wraps the sound event in a complete answer after changing one field; a discarded JSON value
    // is the sign to remove that field. The event is captured by reference, so the new id set
    // further down shows up in the answers built after it.
    auto answerWith = [&sound](const char* key, json value) {
        json active = sound;
        if (value.is_discarded())
            active.erase(key);
        else
            active[key] = std::move(value);
        return json{{"error", ""}, {"eventIsActive", true}, {"activeEvent", active}, {"nextEvent", json::object()}};
    };
    auto& ev = GameEventSys::GetGameEvent();
    // The same kind of answer is accepted unaltered first. Without this, the later refusals could
    // come from a mistake in its shape.
    backend->InjectFault(SystemConsts::playfabcloudscript_Client_TestGameEvent,
                         Fault::ScriptError("", answerWith("numItems", 5)), 1);
    ASSERT_EQ(Check(), 1);
    ASSERT_TRUE(ev.gameEventDef.has_value());
    EXPECT_EQ(ev.gameEventDef->startTimeUnix, now - 1234567);
    EXPECT_EQ(ev.gameEventDef->endTimeUnix, now + 86400001);
    EXPECT_EQ(ev.gameEventDef->playableUntilTimeUnix, now + 80000003);
    // A nonzero amount makes a restart of the event visible, and comparing the whole record as
    // text also catches a change in a field not named here.
    ev.numCurrency = 2;
    const std::string before = eng::json::ToJson(ev);
    sound["uniqueID"] = "exact_2";  // a new run, which a sound answer would start
    struct Case {
        const char* name;
        json answer;
    };
    json notActive = answerWith("numItems", 5);
    notActive["eventIsActive"] = "yes";
    json listed = answerWith("numItems", 5);
    // An array holding the sound event instead of the event itself, to show that the outer type is
    // checked as well.
    listed["activeEvent"] = json::array({sound});
    const std::vector<Case> cases = {
        {"items as text", answerWith("numItems", "5")},
        {"items missing", answerWith("numItems", json(json::value_t::discarded))},
        {"start missing", answerWith("startTimeUnix", json(json::value_t::discarded))},
        {"playable end missing", answerWith("playableUntilTimeUnix", json(json::value_t::discarded))},
        {"start as a fraction", answerWith("startTimeUnix", 1.5)},
        {"end as text", answerWith("endTimeUnix", std::to_string(now + 5))},
        {"id as a number", answerWith("eventID", 7)},
        {"active flag as text", notActive},
        {"the event as a list", listed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend->InjectFault(SystemConsts::playfabcloudscript_Client_TestGameEvent, Fault::ScriptError("", c.answer),
                             1);
        PlayFabHelper::GetActiveGameEventLastTime.reset();
        ASSERT_EQ(Check(), 1);
        EXPECT_EQ(eng::json::ToJson(ev), before);
    }
    // This fault sits on the request, not the function, so the body is broken before there is a
    // function result to read. The callback still runs once.
    backend->InjectFault("ExecuteCloudScript", Fault::BrokenAnswer());
    PlayFabHelper::GetActiveGameEventLastTime.reset();
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(eng::json::ToJson(ev), before);
}

TEST_F(GameEventCheckTest, StartsKeepsAndClearsTheSavedEvent) {
    // A reference to the one saved event, which the checks update in place, so the expectations
    // below see the current values.
    auto& ev = GameEventSys::GetGameEvent();
    PublishEvent("fair-1");
    EXPECT_EQ(Check(), 1);
    ASSERT_TRUE(ev.gameEventDef.has_value());
    EXPECT_EQ(ev.uniqueID, "fair-1");
    EXPECT_EQ(ev.state, GameEventState::Active_NotViewed);
    ASSERT_TRUE(ev.nextEventDef.has_value());
    EXPECT_EQ(ev.nextEventDef->uniqueID, "next-1");
    EXPECT_TRUE(GameEventSys::IsGameEventExisting());

    // The same unique id means the same run, so the check must leave the 17 collected alone.
    ev.numCurrency = 17;
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(ev.numCurrency, 17) << "the event already running keeps what was collected";

    // The same kind of event under a new unique id is a new run, and the collected amount starts
    // from 0 again.
    PublishEvent("fair-2");
    Check();
    EXPECT_EQ(ev.uniqueID, "fair-2");
    EXPECT_EQ(ev.numCurrency, 0);

    // A valid answer that names no event clears the saved one, unlike a failure, which leaves it
    // alone.
    backend->SetTitleData("ServerGameEventData", R"({"events":[]})");
    Check();
    EXPECT_FALSE(ev.gameEventDef.has_value());
    EXPECT_EQ(ev.state, GameEventState::InitialState);
    EXPECT_TRUE(ev.uniqueID.empty());
    EXPECT_TRUE(eng::Log::Contains("No active event"));
}

TEST_F(GameEventCheckTest, FailuresLeaveTheSavedEventAndStillCallBack) {
    auto& ev = GameEventSys::GetGameEvent();
    PublishEvent("fair-1");
    Check();
    ev.numCurrency = 5;
    // The whole event is compared as text afterwards, so a partial change by any of the first
    // three failures is caught.
    const std::string before = eng::json::ToJson(ev);

    // The failures move inward: the connection, then a function without a result, then an error in
    // the script, and last event data that the function cannot read. Each must call back exactly
    // once, so a screen waiting for the check is not stuck.
    backend->InjectFault("ExecuteCloudScript", Fault::ConnectionLost());
    EXPECT_EQ(Check(), 1);
    backend->InjectFault("Client_TestGameEvent", Fault::NoFunctionResult());
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(eng::Log::Contains("No function result"));
    backend->InjectFault("Client_TestGameEvent", Fault::ScriptError("bad script"));
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(eng::Log::Contains("result error"));
    EXPECT_EQ(eng::json::ToJson(ev), before);
    backend->SetTitleData("ServerGameEventData", "not json");
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(eng::Log::Contains("response error"));
    EXPECT_EQ(ev.numCurrency, 5);
}

// ---------------------------------------------------------------------------------------------
// What the client may not do, and what never goes into the log

TEST_F(PlayFabHelperTest, TheRemoteDebugSettingIsReadOnlyToThePlayer) {
    bool reported = false;
    // The write is refused by the backend, and its callback is not run while the writer is in
    // error.
    PlayFabHelper::StartWritePlayerSingleInfo("RemoteDebug", R"({"level":10,"expiryTimeStamp":0})",
                                              [&reported](const KXPlayFabWriteResult&) { reported = true; });
    RunFrames(5);
    EXPECT_FALSE(reported);
    EXPECT_TRUE(PlayFabWriter::WritePlayerSingleInfo_isInError) << "the backend refuses it";
    EXPECT_FALSE(backend->PlayerData(me, "RemoteDebug").has_value());
    // A download afterwards confirms that the attempt left nothing that could come back as a
    // setting.
    ASSERT_TRUE(DownloadCombined(false).has_value());
    EXPECT_FALSE(GameVars::remoteDebugSetting.has_value());
}

TEST_F(PlayFabHelperTest, APushTokenIsRegisteredButNeverLogged) {
    const std::string token = "fcm-token-0123456789abcdefghijklmnopqrstuvwxyz";
    PlayFabHelper::RegisterPushNotifications(token);
    Settle();
    EXPECT_EQ(backend->PushToken(me), token);
    EXPECT_TRUE(eng::Log::Contains("RegisterPushNotifications success"));
    // Looks through the whole recent log, since the token could slip into a line from any layer,
    // not just the success message.
    for (const auto& line : eng::Log::Recent()) EXPECT_EQ(line.message.find(token), std::string::npos) << line.message;
}

namespace {
class AddFacebookTest : public SocialBackendGameTest {
protected:
    // Runs one link attempt to its end. Settling after the first result gives a second one the
    // chance to show up in the count, and it keeps the captured locals alive until the requests
    // are done.
    std::optional<AddFacebookToLoginResult> Add() {
        std::optional<AddFacebookToLoginResult> got;
        int calls = 0;
        PlayFabHelper::AddFacebookToLogin([&](const AddFacebookToLoginResult& r) {
            got = r;
            ++calls;
        });
        RunUntil([&got] { return got.has_value(); }, 30);
        Settle();
        EXPECT_EQ(calls, 1) << "the result comes once";
        return got;
    }
};
}  // namespace

TEST_F(AddFacebookTest, TheSocialLoginIsLinkedToTheAccountOnce) {
    const std::string me = LogIn();
    SocialInit();
    auto first = Add();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->error, AddFacebookToLoginResultError::None);
    EXPECT_TRUE(first->playfabResult.has_value());
    EXPECT_EQ(backend->PlayerForLogin(svc::backend::LoginIdentityProvider::Facebook, services.social->profile.id), me);
    EXPECT_EQ(services.social->GraphQueries().back(), "/me?fields=id,name,email");

    // The social profile stays the same while the game account changes. The profile belongs to the
    // first account, so the link is refused with AlreadyLinked and the backend's error is passed
    // along.
    LogIn("someone-else");
    auto second = Add();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->error, AddFacebookToLoginResultError::AlreadyLinked);
    EXPECT_TRUE(second->playFabError.has_value());

    // Scripts how the social login ends. A cancelled login and a failed one must arrive as
    // different results, so a screen can tell them apart.
    services.social->Script(svc::social::LocalSocialNetwork::kLogin,
                            svc::social::LocalSocialNetwork::Outcome::Cancelled());
    EXPECT_EQ(Add()->error, AddFacebookToLoginResultError::FacebookCancelled);
    services.social->Script(svc::social::LocalSocialNetwork::kLogin,
                            svc::social::LocalSocialNetwork::Outcome::Error("no"));
    EXPECT_EQ(Add()->error, AddFacebookToLoginResultError::FacebookError);
}

// ---------------------------------------------------------------------------------------------
// Operations no screen calls yet

TEST_F(PlayFabHelperTest, TheInternetProbeAnswersWhetherTheBackendWasReached) {
    struct Case {
        const char* name;
        std::optional<Fault> fault;
        bool reached;
    };
    // No fault means that the probe gets its answer. The two cases expect opposite values, so a
    // flag that never changes fails one of them.
    const Case cases[] = {{"answered", std::nullopt, true}, {"no connection", Fault::ConnectionLost(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fault) backend->InjectFault("GetTitleNews", *c.fault, 1);
        std::optional<bool> got;
        PlayFabHelper::UpdateIsInternetAvailable([&got](bool ok) { got = ok; });
        ASSERT_TRUE(RunUntil([&got] { return got.has_value(); }, 10));
        EXPECT_EQ(*got, c.reached);
        EXPECT_EQ(PlayFabHelper::IsInternetAvailable(), c.reached);
    }
    EXPECT_TRUE(eng::Log::Contains("UpdateIsInternetAvailable Error "));
}

TEST_F(PlayFabHelperTest, ACustomEventIsWrittenAsOnePlayerEvent) {
    // This event reaches the backend without a flush, so it does not go through the telemetry
    // buffer.
    PlayFabHelper::SendCustomEvent("level_reached", json{{"level", 4}});
    Settle();
    auto stored = backend->Telemetry();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "level_reached");
    EXPECT_EQ(stored[0].playFabId, me);
    EXPECT_EQ(stored[0].payload["level"], 4);

    // The backend refuses the name, and the stored count must stay at 1.
    PlayFabHelper::SendCustomEvent("not a name!", json::object());
    Settle();
    EXPECT_EQ(backend->Telemetry().size(), 1u) << "refused by the backend, logged";
}

TEST_F(PlayFabHelperTest, ATradeOffersAnOwnedItemToAnotherPlayerAndIsListed) {
    // The other player needs an account of their own on the same backend, made through a separate
    // client so that the session under test is not replaced.
    sb::Client other;
    other.SetTransport(backend);
    other.SetTitleId(PlayFabHelper::Client().TitleId());
    sb::LoginWithCustomIDRequest login;
    login.CustomId = "another-player";
    login.CreateAccount = true;
    std::string friendId;
    other.LoginWithCustomID(
        login, [&friendId](const sb::LoginResult& r) { friendId = r.PlayFabId; }, nullptr);
    Settle();
    ASSERT_FALSE(friendId.empty());
    ASSERT_NE(friendId, me);
    backend->GrantItem(me, "chest.gold");
    // A trade names the owned copy by its instance id, not by the catalog id, so the id is read
    // back from the inventory.
    const auto items = backend->Inventory(me);
    ASSERT_EQ(items.size(), 1u);

    PlayFabHelper::OpenTrade(friendId, items[0].ItemInstanceId);
    Settle();
    EXPECT_TRUE(eng::Log::Contains("OpenTrade: "));
    EXPECT_TRUE(eng::Log::Contains(" chest.gold"));
    // The same copy cannot be offered twice, and below, an instance the player does not own cannot
    // be offered at all.
    PlayFabHelper::OpenTrade(friendId, items[0].ItemInstanceId);
    Settle();
    EXPECT_TRUE(eng::Log::Contains("is offered already"));
    PlayFabHelper::OpenTrade(friendId, "no-such-instance");
    Settle();
    EXPECT_TRUE(eng::Log::Contains("The player owns no item no-such-instance"));

    PlayFabHelper::GetTrades();
    Settle();
    // Three offers were tried and two refused, so exactly one is listed.
    EXPECT_TRUE(eng::Log::Contains("GetTrades: 1 opened, 0 accepted"));
}

TEST(PlayFabHelperTrades, TheTradeStringNamesIdDateAndFirstOfferedItem) {
    sb::TradeInfo trade;
    trade.TradeId = "T1";
    // Two items are offered, but the string names the first one.
    trade.OfferedCatalogItemIds = {"chest.gold", "spinner.standard"};
    trade.OpenedAt = sb::UtcTime{1767225600000};  // 2026-01-01 00:00 UTC
    EXPECT_EQ(PlayFabHelper::GetTradeString(trade), "T1 opened at 2026-01-01 00:00:00 chest.gold");
    trade.OfferedCatalogItemIds.clear();
    trade.OpenedAt.reset();
    // Without a date and an item both places are empty, but the spaces around them stay, hence the
    // two at the end.
    EXPECT_EQ(PlayFabHelper::GetTradeString(trade), "T1 opened at  ");
}

// ---------------------------------------------------------------------------------------------
// Leaderboards

TEST_F(PlayFabHelperTest, BothLeaderboardDownloadsAnswerWithProfilesAndLogTheirOutcome) {
    const std::string stat = "daily_bingos";
    for (int i = 0; i < 20; ++i) {
        const std::string other = LogIn("board-player-" + std::to_string(i));
        // The scores run 100, 98 and so on down to 62. They are all even, so the player's 85 ties
        // with none, and the eight scores from 100 to 86 stand above it.
        backend->SetStatistic(other, stat, 100 - 2 * i);
    }
    // The other logins replaced the session, so the test logs back in on its own device and must
    // get the same account before it asks for a board around the player.
    ASSERT_EQ(LogIn(), me);
    backend->SetStatistic(me, stat, 85);  // 9th of 21, position 8
    PlayFabHelper::SetDisplayName("Me");
    std::optional<sb::GetLeaderboardResult> top, around;
    PlayFabHelper::DownloadLeaderboard(
        stat, 10, [&](const sb::GetLeaderboardResult& r) { top = r; }, nullptr);
    PlayFabHelper::DownloadLeaderboardAroundPlayer(
        stat, 7, [&](const sb::GetLeaderboardResult& r) { around = r; }, nullptr);
    Settle();
    ASSERT_TRUE(top && around);
    ASSERT_EQ(top->Leaderboard.size(), 10u);
    EXPECT_EQ(top->Leaderboard[0].Position, 0);
    EXPECT_TRUE(top->Leaderboard[0].Profile.has_value()) << "the avatar address travels in the profile";
    ASSERT_EQ(around->Leaderboard.size(), 7u);
    // With seven rows asked for, index 3 is the middle one. The player is at position 8, counted
    // from zero, so the rows cover positions 5 to 11.
    EXPECT_EQ(around->Leaderboard[3].PlayFabId, me);
    EXPECT_EQ(around->Leaderboard[3].Position, 8);
    EXPECT_TRUE(eng::Log::Contains("GetLeaderboard_Success"));

    struct Case {
        const char* call;
        bool aroundPlayer;
    };
    // Both downloads run through the same steps, so their error handling cannot drift apart
    // unnoticed.
    for (const Case c : {Case{"GetLeaderboard", false}, Case{"GetLeaderboardAroundPlayer", true}}) {
        eng::Log::ClearRecent();
        backend->InjectFault(c.call, Fault::ConnectionLost());
        bool failed = false, succeeded = false;
        auto ok = [&](const sb::GetLeaderboardResult&) { succeeded = true; };
        auto fail = [&](const sb::Error&) { failed = true; };
        if (c.aroundPlayer)
            PlayFabHelper::DownloadLeaderboardAroundPlayer(stat, 7, ok, fail);
        else
            PlayFabHelper::DownloadLeaderboard(stat, 10, ok, fail);
        Settle();
        // Exactly one of the two callbacks may run, so the failure must come without a success
        // beside it.
        EXPECT_TRUE(failed && !succeeded) << c.call;
        EXPECT_TRUE(eng::Log::Contains("GetLeaderboard_Fail")) << c.call;
        EXPECT_FALSE(PlayFabHelper::isInternetAvailable) << c.call;
        // No callbacks given: only the logs.
        if (c.aroundPlayer)
            PlayFabHelper::DownloadLeaderboardAroundPlayer(stat, 7, nullptr, nullptr);
        else
            PlayFabHelper::DownloadLeaderboard(stat, 10, nullptr, nullptr);
        Settle();
        // The flag was false after the fault, so true shows that the request without callbacks did
        // complete.
        EXPECT_TRUE(PlayFabHelper::isInternetAvailable) << c.call;
    }
}
