/*
 * Checks what a PlayFabWriter does when its request fails. A lost connection is resent by itself
 * after growing delays, while another error waits until ForceRetryAll. Tests inject faults by call
 * name, start a writer through PlayFabHelper and run frames until the recording callback has its
 * results. The writer list, the error flags and the currency mirror are static, so one writer's
 * outcome shows up in what another test step reads. A logged-in player's balance of CO starts at
 * 1000, which the sums below build on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "economy/CurrencySys.h"
#include "economy/InventorySys.h"
#include "platform/engine/Scene.h"
#include "tests/backend/BackendGameTest.h"

namespace sb = svc::backend;

namespace {

class PlayFabWriterTest : public BackendGameTest {
protected:
    void SetUp() override {
        BackendGameTest::SetUp();
        me = LogIn();
        ASSERT_FALSE(me.empty());
        // Failures are recognised by their log text, such as "WritePlayerInfo error...0", and
        // stamped with unscaled time. Changing that wording would leave the list empty and break
        // the delay checks.
        listener = eng::Log::AddListener([this](const std::string& message, const std::string&, eng::LogType) {
            if (message.find(" error...") != std::string::npos) failures.push_back(eng::Time::unscaledTime());
        });
    }
    // The listener captures this fixture, so it is removed before anything is torn down; left
    // registered, it would be called on a destroyed object by the next log line.
    void TearDown() override {
        eng::Log::RemoveListener(listener);
        BackendGameTest::TearDown();
    }
    // Seconds between one connection failure and the next (the resend delays).
    std::vector<float> Gaps() const {
        std::vector<float> gaps;
        // N failures give N - 1 gaps. The wait before the send that finally succeeds is not among
        // them and has to be measured from the last failure to reportedAt.
        for (size_t i = 1; i < failures.size(); ++i) gaps.push_back(failures[i] - failures[i - 1]);
        return gaps;
    }
    static void ExpectGaps(const std::vector<float>& gaps, const std::vector<float>& expected) {
        // The sizes must agree before the loop indexes both lists. The assertion leaves only this
        // helper, and the calling test goes on.
        ASSERT_EQ(gaps.size(), expected.size());
        for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.05f) << "gap " << i;
    }
    std::optional<std::string> SavedState() { return backend->PlayerData(me, "SaveState"); }

    std::string me;
    int listener = 0;
    std::vector<float> failures;
    std::vector<KXPlayFabWriteResult> results;
    // Time of the latest report only; each new result overwrites it.
    float reportedAt = 0;
    // Several writers can be given this callback, and results then stand in the order of the
    // reports, not of the starts. It refers to the fixture, so it must not be called after the
    // test has ended.
    PlayFabWriter::ResultAction Record() {
        return [this](const KXPlayFabWriteResult& r) {
            results.push_back(r);
            reportedAt = eng::Time::unscaledTime();
        };
    }
};

}  // namespace

TEST_F(PlayFabWriterTest, ConnectionLossIsResentAfterOneTwoAndFourSeconds) {
    // Three sends are lost and the fourth gets through. The failures lie 1 and 2 seconds apart,
    // and the 4 seconds before the successful send are checked through reportedAt.
    backend->InjectFault("UpdateUserData", Fault::ConnectionLost(), 3);
    PlayFabHelper::StartWritePlayerInfo(Record());
    RunUntil([this] { return !results.empty(); }, 60 * 20);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].success);
    EXPECT_EQ(results[0].numAttempts, 4);
    EXPECT_EQ(results[0].ToString(), "Success:True attempts:4");
    ExpectGaps(Gaps(), {1, 2});
    EXPECT_NEAR(reportedAt - failures.back(), 4, 0.05f);
    EXPECT_TRUE(eng::Log::Contains("WritePlayerInfo error...0"));
    EXPECT_TRUE(eng::Log::Contains("WritePlayerInfo error...2"));
    EXPECT_TRUE(SavedState().has_value());
    // Runs on well past the report to catch a second one, or a writer that is left over.
    RunSeconds(10);
    EXPECT_EQ(results.size(), 1u) << "reported once";
    EXPECT_TRUE(PlayFabWriter::LiveWriters().empty());
    EXPECT_FALSE(PlayFabWriter::IsInError());
}

TEST_F(PlayFabWriterTest, TheDelayStopsGrowingAtEightSeconds) {
    // Six losses give five gaps, 1, 2, 4, 8 and 8 seconds, and another wait precedes the seventh
    // send. Doubling without the cap would have made the last gap 16.
    backend->InjectFault("UpdatePlayerStatistics", Fault::ConnectionLost(), 6);
    PlayFabHelper::StartWritePlayerStatistics({{"daily_bingos", 2}}, Record());
    RunUntil([this] { return !results.empty(); }, 60 * 45);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].numAttempts, 7);
    ExpectGaps(Gaps(), {1, 2, 4, 8, 8});
    EXPECT_EQ(backend->Statistic(me, "daily_bingos"), 2) << "the same list, sent once";
}

TEST_F(PlayFabWriterTest, AnotherErrorWaitsForRetryAndIsShownInError) {
    // The fault is used up by the first send. Any automatic resend during the thirty seconds below
    // would therefore succeed and leave a saved state, so its absence shows that nothing was sent.
    backend->InjectFault("UpdateUserData", Fault::Http(401));
    PlayFabHelper::StartWritePlayerInfo(Record());
    RunFrames(3);
    EXPECT_TRUE(PlayFabWriter::WritePlayerInfo_isInError);
    EXPECT_TRUE(PlayFabWriter::IsInError());
    EXPECT_NE(PlayFabWriter::GetError().find("401"), std::string::npos) << PlayFabWriter::GetError();
    EXPECT_FALSE(PlayFabHelper::isInternetAvailable) << "every writer error marks the internet unavailable";
    ASSERT_EQ(PlayFabWriter::LiveWriters().size(), 1u);
    EXPECT_EQ(PlayFabWriter::LiveWriters()[0]->GetState(), PlayFabWriter::State::WaitingForRetry);
    RunSeconds(30);
    EXPECT_FALSE(SavedState().has_value()) << "no automatic resend";
    EXPECT_TRUE(results.empty());

    PlayFabWriter::ForceRetryAll();
    RunFrames(3);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].numAttempts, 1) << "a Retry is not an automatic attempt";
    EXPECT_TRUE(SavedState().has_value());
    EXPECT_FALSE(PlayFabWriter::IsInError());
    EXPECT_TRUE(PlayFabHelper::isInternetAvailable);
}

TEST_F(PlayFabWriterTest, RetryLeavesAnUnansweredRequestAlone) {
    // Sets up the two states that a retry has to tell apart: the statistics request is still
    // waiting for its answer, while the save has been answered with an error.
    backend->InjectFault("UpdatePlayerStatistics", Fault::Hold());
    backend->InjectFault("UpdateUserData", Fault::Backend(sb::ErrorCode::InvalidParams));
    PlayFabHelper::StartWritePlayerStatistics({{"daily_bingos", 1}}, Record());
    PlayFabHelper::StartWritePlayerInfo(Record());
    RunFrames(3);
    EXPECT_EQ(backend->HeldCount("UpdatePlayerStatistics"), 1);
    PlayFabWriter::ForceRetryAll();
    RunFrames(3);
    EXPECT_EQ(backend->HeldCount("UpdatePlayerStatistics"), 1) << "the unanswered one was not sent again";
    EXPECT_EQ(results.size(), 1u) << "the waiting one was resent and succeeded";
    backend->ReleaseHeld("UpdatePlayerStatistics");
    RunFrames(3);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(backend->Statistic(me, "daily_bingos"), 1);
}

TEST_F(PlayFabWriterTest, RetryDuringTheWaitSendsOnceNotTwice) {
    // Four losses put the sends at about 0, 1, 3 and 7 seconds, and the fourth failure starts the
    // wait of eight.
    backend->InjectFault("UpdateUserData", Fault::ConnectionLost(), 4);
    PlayFabHelper::StartWritePlayerInfo(Record());
    RunUntil([this] { return failures.size() == 4; }, 60 * 10);
    ASSERT_EQ(failures.size(), 4u);
    RunSeconds(2);  // into the eight-second wait
    // From here every send is held and can be counted. The twenty seconds below outlast the six
    // that remain of the wait, so a timer that the retry had not cancelled would show as a second
    // held request.
    backend->InjectFault("UpdateUserData", Fault::Hold(), kAlways);
    PlayFabWriter::ForceRetryAll();
    RunSeconds(20);
    EXPECT_EQ(backend->HeldCount("UpdateUserData"), 1);
    backend->ClearFaults();
    backend->ReleaseHeld("UpdateUserData");
    RunFrames(3);
    ASSERT_EQ(results.size(), 1u);
    // The count follows the lost connections, four of them plus one, although the last send came
    // from a retry. In the 401 case above no connection was lost and the count stayed 1.
    EXPECT_EQ(results[0].numAttempts, 5);
}

TEST_F(PlayFabWriterTest, AddingAServerCurrencyMirrorsTheReturnedBalance) {
    // Deliberately out of step with the backend. Its 1000 plus 100 gives 1100, whereas adding to
    // the local value would give 105, so the result shows which of the two was used.
    CurrencySys::SetCurrencyLocal(CurrencyType::Coins, 5);
    // A fault can name the API call, as here, or a single cloud function, as with
    // Client_AddCurrency below.
    backend->InjectFault("ExecuteCloudScript", Fault::ConnectionLost());
    PlayFabHelper::StartAddVirtualCurrency("CO", 100, Record());
    RunFrames(3);
    EXPECT_TRUE(PlayFabWriter::AddVirtualCurrency_isInError);
    EXPECT_TRUE(PlayFabWriter::IsInError());
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 5) << "the mirror waits for the backend";
    RunSeconds(1.5f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].numAttempts, 2);
    EXPECT_FALSE(PlayFabWriter::IsInError());
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 1100) << "the backend's balance, not 5 + 100";
    EXPECT_TRUE(eng::Log::Contains("AddVirtualCurrency Success 100 CO : resBalance:1100"));

    // The script was reached and gave its answer, so the writer is finished and reports success.
    // Success therefore does not mean that the coins were added: the balance stays at 1100.
    backend->InjectFault("Client_AddCurrency", Fault::FunctionError("refused"));
    PlayFabHelper::StartAddVirtualCurrency("CO", 50, Record());
    RunFrames(3);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].success) << "a script's refusal is not retried";
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 1100);
    EXPECT_TRUE(eng::Log::Contains("AddVirtualCurrency Possible script error, not retrying refused"));

    // Neither answer carries a balance, so the mirror has to keep its old value; each of the two
    // still reports to its caller, which makes four results in all.
    for (Fault fault : {Fault::NoFunctionResult(), Fault::ScriptError("thrown")}) {
        backend->InjectFault("Client_AddCurrency", fault);
        PlayFabHelper::StartAddVirtualCurrency("CO", 50, Record());
        RunFrames(3);
        EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 1100) << "no result is no balance";
    }
    EXPECT_EQ(results.size(), 4u);
}

TEST_F(PlayFabWriterTest, AnAddOrGrantWhoseAnswersAreLostAfterTheBackendActedIsCarriedOutOnce) {
    // The backend carries out the call and only the answer is lost, so the writer cannot tell this
    // from a request that never arrived. If each of the four sends counted, the balance would be
    // 1400 instead of 1100.
    backend->InjectFault("Client_AddCurrency", Fault::ReplyLost(), 3);
    PlayFabHelper::StartAddVirtualCurrency("CO", 100, Record());
    RunUntil([this] { return !results.empty(); }, 60 * 20);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].numAttempts, 4) << "three lost answers, then the stored one";
    EXPECT_EQ(backend->Balance(me, "CO"), 1100);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 1100);

    backend->InjectFault("GrantItems", Fault::ReplyLost(), 3);
    PlayFabHelper::StartAwardItems("chest.bronze", 2, Record());
    RunUntil([this] { return results.size() == 2; }, 60 * 20);
    ASSERT_EQ(results.size(), 2u);
    auto items = backend->Inventory(me);
    ASSERT_EQ(items.size(), 1u);
    // Four sends of two chests would leave 8 uses if the resends were not recognised.
    EXPECT_EQ(items[0].RemainingUses.value_or(0), 2);

    backend->InjectFault("Client_SubCurrency", Fault::ReplyLost(), 2);
    PlayFabHelper::StartSubtractVirtualCurrency("CO", 100, Record());
    RunUntil([this] { return results.size() == 3; }, 60 * 20);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(backend->Balance(me, "CO"), 1000) << "a spend is taken once too";

    // Two adds of the same amount are two requests.
    PlayFabHelper::StartAddVirtualCurrency("CO", 100, Record());
    // 1000 + 100 + 100 = 1200. Repeats are recognised by request and not by content, or the second
    // add would be swallowed.
    PlayFabHelper::StartAddVirtualCurrency("CO", 100, Record());
    RunUntil([this] { return results.size() == 5; }, 30);
    EXPECT_EQ(backend->Balance(me, "CO"), 1200);
}

TEST_F(PlayFabWriterTest, ALaterWholeSaveDownloadOrWriteDropsTheOlderFailedOne) {
    backend->InjectFault("GetPlayerCombinedInfo", Fault::Http(500), 1);
    // This download fails with an HTTP error and stays waiting for a retry. The success of the
    // later one makes it pointless, so it is dropped and its error flag goes with it.
    PlayFabHelper::StartDownloadCombinedInfo_Timed(true, Record());
    RunFrames(3);
    ASSERT_TRUE(PlayFabWriter::DownloadPlayerInfo_isInError);
    PlayFabWriter::Spawn("later-download")->StartDownloadCombinedInfo(true, Record());
    RunFrames(3);
    ASSERT_EQ(results.size(), 1u) << "the dropped one's caller is not answered a second time";
    EXPECT_TRUE(PlayFabWriter::LiveWriters().empty());
    EXPECT_FALSE(PlayFabWriter::IsInError());
    EXPECT_TRUE(eng::Log::Contains("PlayFabWriter-StartDownloadPlayerInfo dropped: a later one of its kind succeeded"));

    // An older failed save is answered: the later write carried the newest state for both.
    backend->InjectFault("UpdateUserData", Fault::Http(500), 1);
    PlayFabHelper::StartWritePlayerInfo(Record());
    RunFrames(3);
    PlayFabHelper::StartWritePlayerInfo(Record());
    RunFrames(3);
    // One result from the download above and one from each of the two saves.
    EXPECT_EQ(results.size(), 3u);
    EXPECT_TRUE(PlayFabWriter::LiveWriters().empty());

    // Adds are never dropped: each is its own amount.
    backend->InjectFault("Client_AddCurrency", Fault::Http(500), 1);
    PlayFabHelper::StartAddVirtualCurrency("CO", 10, Record());
    RunFrames(3);
    PlayFabHelper::StartAddVirtualCurrency("CO", 20, Record());
    RunFrames(3);
    // The failed add of 10 is still waiting although the add of 20 succeeded. The retry then
    // brings the balance to 1000 + 20 + 10 = 1030.
    ASSERT_EQ(PlayFabWriter::LiveWriters().size(), 1u);
    PlayFabWriter::ForceRetryAll();
    RunFrames(3);
    EXPECT_EQ(backend->Balance(me, "CO"), 1030);
}

TEST_F(PlayFabWriterTest, KindFlagsAreSharedPerKind) {
    backend->InjectFault("Client_SubCurrency", Fault::Http(500));
    PlayFabHelper::StartSubtractVirtualCurrency("CO", 10, Record());
    RunFrames(3);
    EXPECT_TRUE(PlayFabWriter::SubtractVirtualCurrency_isInError);
    EXPECT_FALSE(PlayFabWriter::AddVirtualCurrency_isInError);
    // An add that succeeds while the subtraction is still in error. It takes the backend and the
    // mirror to 1010 and may clear only the flag of its own kind.
    PlayFabHelper::StartAddVirtualCurrency("CO", 10, Record());
    RunFrames(3);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(PlayFabWriter::SubtractVirtualCurrency_isInError) << "another kind's success leaves it set";
    EXPECT_TRUE(PlayFabWriter::IsInError());

    PlayFabWriter::ForceRetryAll();
    RunFrames(3);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_FALSE(PlayFabWriter::IsInError());
    EXPECT_EQ(backend->Balance(me, "CO"), 1000);
    // The retried subtraction took the backend from 1010 to 1000 but wrote nothing to the mirror,
    // which keeps the balance of the add. Code that reads the mirror after a spend cannot expect
    // it to have changed through the writer.
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 1010) << "the subtraction stores no balance";
}

TEST_F(PlayFabWriterTest, AGrantSendsEveryIdInOneCallAndRefreshesTheInventory) {
    PlayFabHelper::StartAwardItems("chest.bronze", 3, Record());
    // Waits for the report instead of a few frames, because the inventory download runs between
    // the grant and the report.
    RunUntil([this] { return !results.empty(); }, 30);
    ASSERT_EQ(results.size(), 1u);
    auto items = backend->Inventory(me);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].RemainingUses.value_or(0), 3);
    const auto* cached = InventorySys::GetPlayfabItemFromInventoryCacheItemID("chest.bronze");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->RemainingUses.value_or(0), 3);
    EXPECT_TRUE(eng::Log::Contains("StartAwardItems granted 3 items: chest.bronze"));

    // Only the refresh fails, not the grant. The items already belong to the player, so the writer
    // reports success and sets no error flag, and the failure shows only in the log line.
    backend->InjectFault("GetUserInventory", Fault::Http(500));
    PlayFabHelper::StartAwardItems("chest.bronze", 1, Record());
    RunUntil([this] { return results.size() == 2; }, 30);
    EXPECT_EQ(results.size(), 2u) << "a failed refresh still reports success";
    EXPECT_TRUE(eng::Log::Contains("[error] StartAwardItems granted 1 items: chest.bronze"));
    EXPECT_FALSE(PlayFabWriter::GrantItems_isInError);
}

TEST_F(PlayFabWriterTest, WritersOutliveTheScreenThatStartedThem) {
    eng::SceneRegistry::Register("scene_a", [] {});
    eng::SceneRegistry::Register("scene_b", [] {});
    ASSERT_TRUE(OpenScreen("scene_a"));
    // The writer is inside its first one-second wait when the screen changes. If it belonged to
    // scene_a it would be destroyed with it, and neither the resend nor the report would come.
    backend->InjectFault("UpdateUserData", Fault::ConnectionLost());
    PlayFabHelper::StartWritePlayerSingleInfo("DebugLog", "some text", Record());
    RunFrames(3);
    ASSERT_TRUE(OpenScreen("scene_b"));
    RunSeconds(1.5f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(backend->PlayerData(me, "DebugLog"), "some text");
    EXPECT_TRUE(eng::Log::Contains("WritePlayerSingleInfo error...0"));
}

TEST_F(PlayFabWriterTest, ResendsCarryTheNewestSaveState) {
    backend->InjectFault("UpdateUserData", Fault::ConnectionLost());
    GameVars::saveState.progress.numGamesPlayed = 1;
    PlayFabHelper::StartWritePlayerInfo(Record());
    RunFrames(3);
    // Changed while the writer waits to resend. The save is built anew for each send, so the
    // stored text must hold 2; a body kept from the first send would hold 1.
    GameVars::saveState.progress.numGamesPlayed = 2;
    RunSeconds(1.5f);
    ASSERT_EQ(results.size(), 1u);
    // With nothing saved the search runs on an empty text and the check fails instead of throwing.
    EXPECT_NE(SavedState().value_or("").find("\"numGamesPlayed\":2"), std::string::npos);
}
