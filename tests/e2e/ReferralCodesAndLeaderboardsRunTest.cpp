/*
 * Plays two devices against one shared backend to follow a referral code from sender to redeemer
 * and then to check the leaderboard around a player in the middle. Scripted runs of the game
 * alternate with direct access to the same database, which the test uses to look up players, fill
 * the board and read the final counters. The order matters: both devices log in before their
 * players can be looked up, A's code is cut from the output of one run and typed into the next,
 * and A's count is read only after B has redeemed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

#include "backend/SystemConsts.h"
#include "platform/engine/Engine.h"
#include "platform/io/Files.h"
#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

namespace {

namespace sb = svc::backend;

// From the title screen to the friends screen through the main hub and the social hub, on a
// player's second start (the first one shows the first-time hub). Each hub's story popup shows
// on the first visit only; the friends screen's note shows while the player has no friends.
std::string ToFriendsScreen(bool firstVisit) {
    // With firstVisit true the script closes one popup per hub, so a device passes true once and
    // false from then on. A click on an OK that isn't there, or a popup left open, would put the
    // later steps out of place. The last OK is outside the condition because the note depends on
    // friends, not on visits.
    return std::string("wait 3\nclick \"Continue\"\nwait 4\nexpect-scene scene_mainhub\n") +
           (firstVisit ? "click \"OK\"\nwait 2\n" : "") + "click \"Friends\"\nwait 2\n" +
           (firstVisit ? "click \"OK\"\nwait 2\n" : "") +
           "expect-scene scene_social_hub\nclick \"Send Gifts\"\nwait 3\nexpect-scene scene_social_friends\n" +
           "click \"OK\"\nwait 2\nclick \"Referral Codes\"\nwait 2\n";  // past the no-friends note
}

// Two devices (data folders A and B) of one backend.
class ReferralCodesAndLeaderboardsRun : public ::testing::Test {
protected:
    void SetUp() override {
        base = std::filesystem::temp_directory_path() / ("tollymere-referrals-" + std::to_string(::getpid()));
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(base / "backend");
    }
    void TearDown() override { std::filesystem::remove_all(base); }

    // The device name picks the data folder and also prefixes the script file, so A and B can both
    // use "first.txt" without overwriting each other. The variable set in front of the command
    // points both devices at the same backend folder.
    std::string Run(const std::string& device, const std::string& name, const std::string& steps) {
        const std::string script = WriteScript(base / "scripts", device + "-" + name, steps);
        return RunCommand("TOLLYMERE_BACKEND_DIR=" + (base / "backend").string() + " " TOLLYMERE_BINARY " --data-dir " +
                          (base / device).string() + " run --size 100x50 --script " + script)
            .out;
    }
    // Opens the database file that the runs use. The caller owns the store, and the test lets it
    // go at the end of a block before it starts the game again.
    std::unique_ptr<sb::LocalServer> Store() {
        sb::LocalServer::Options options;
        options.databasePath = (base / "backend" / "backend.db").string();
        options.seed = sb::LoadSeedFile(eng::Application::contentPath() + "/backend/seed.json");
        return std::make_unique<sb::LocalServer>(std::move(options));
    }
    // Gives an empty string both when the device has no id file yet and when the backend knows no
    // player for that id, so callers need to check for empty only.
    std::string Player(sb::LocalServer& store, const std::string& device) {
        const auto id = eng::Files::ReadText(base / device / "local-device" / "device-id");
        return id ? store.PlayerForLogin(sb::LoginIdentityProvider::AndroidDevice, *id).value_or("") : "";
    }
    // A new account on the store, as another device's login would make it.
    static std::string NewAccount(sb::LocalServer& store, const std::string& customId) {
        const std::string body = nlohmann::json{
            {"TitleId", SystemConsts::titleID.empty() ? "" : SystemConsts::titleID},
            {"CustomId", customId},
            {"CreateAccount", true}}.dump();
        std::string id;
        // The callback fills the local id by reference, so the reply has to arrive before Call
        // returns. Parsing without exceptions turns a malformed body into a value that is not an
        // object, which leaves id empty for the caller's assertion.
        store.Call("LoginWithCustomID", body, "", [&id](sb::Reply reply) {
            const auto j = nlohmann::json::parse(reply.body, nullptr, false);
            if (j.is_object() && j.contains("data") && j["data"].contains("PlayFabId"))
                id = j["data"]["PlayFabId"].get<std::string>();
        });
        return id;
    }

    std::filesystem::path base;
};

TEST_F(ReferralCodesAndLeaderboardsRun, AFriendRedeemsTheCodeAndTheBoardShowsTheTopAndTheNeighbours) {
    const std::string login = "wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\n";
    ASSERT_NE(Run("A", "first.txt", login).find("steps passed"), std::string::npos);
    ASSERT_NE(Run("B", "first.txt", login).find("steps passed"), std::string::npos);

    std::string a, b;
    {
        auto store = Store();
        a = Player(*store, "A");
        b = Player(*store, "B");
        ASSERT_FALSE(a.empty());
        ASSERT_FALSE(b.empty());
        ASSERT_NE(a, b);
        // 60 accounts on the daily board, A the 40th.
        const std::string title =
            nlohmann::json::parse(
                eng::Files::ReadText(eng::Application::contentPath() + "/backend/seed.json").value_or("{}"), nullptr,
                false, true)
                .value("titleId", "");
        // NewAccount puts this title id in its login request, so it is set before the loop creates
        // the first account.
        SystemConsts::titleID = title;
        // The first 39 accounts score 1000 down to 962, all above A's 500. The other 19 score 61
        // down to 43, and B has 1. That puts A at rank 40 of 39 + 1 + 19 + 1 = 60, with neighbours
        // on both sides.
        for (int i = 0; i < 58; ++i) {
            const std::string other = NewAccount(*store, "board-" + std::to_string(i));
            ASSERT_FALSE(other.empty()) << i;
            store->SetStatistic(other, SystemConsts::playfabstat_daily_bingos, i < 39 ? 1000 - i : 100 - i);
        }
        store->SetStatistic(a, SystemConsts::playfabstat_daily_bingos, 500);
        store->SetStatistic(b, SystemConsts::playfabstat_daily_bingos, 1);
    }

    // A reads its code on the send panel.
    const std::string aCode = Run("A", "code.txt",
                                  ToFriendsScreen(true) +
                                      "expect \"0 out of 10 redeemed.\"\nclick \"Post\"\nwait 1\n"
                                      "expect \"Copy this code and send to your friends: Voucher Code: \"\ndump\n");
    ASSERT_NE(aCode.find("steps passed"), std::string::npos) << aCode;
    std::smatch found;
    // The first group holds the code without its label: four characters, then one or more
    // hyphenated parts of one to four, as in AB12-CD3. The match needs at least one hyphen, so a
    // plain word after the label is not taken for a code.
    ASSERT_TRUE(std::regex_search(aCode, found, std::regex("Voucher Code: ([0-9A-Z]{4}(-[0-9A-Z]{1,4})+)"))) << aCode;
    const std::string code = found[1];

    // B redeems it.
    const std::string redeem =
        Run("B", "redeem.txt",
            ToFriendsScreen(true) + "click SocialFriends/ReferralCodes/RedeemCodePanel/Entry/Input\ntype \"" + code +
                "\"\nsubmit\nclick \"OK\"\nwait 2\n"
                "expect \"A referral bonus!\"\nclick \"OK\"\nwait 1\n"
                "expect \"CONGRATS, YOU RECEIVED A REFERRAL BONUS\"\n");
    ASSERT_NE(redeem.find("steps passed"), std::string::npos) << redeem;

    // A sees it counted, then the board from the social hub; B sees the already-redeemed notice.
    const std::string board = Run("A", "board.txt",
                                  ToFriendsScreen(false) +
                                      "wait 1\nexpect \"1 out of 10 redeemed.\"\nclick \"Back\"\n"
                                      "wait 3\nexpect-scene scene_social_hub\nclick \"Leaderboards\"\n"
                                      "wait 4\nexpect-scene scene_leaderboards\nexpect \"Daily Bingos\"\n"
                                      "expect \"Time Left \"\nexpect \"...\"\nexpect \"Guest_" +
                                      a + "\"\ndump\n");
    ASSERT_NE(board.find("steps passed"), std::string::npos) << board;
    // Ranks 1 to 10, the spacer, then 37 to 43 around A at 40, in that order on the screen.
    auto rowAt = [&board](const std::string& pattern) {
        // The offset of the first match in the run's output stands for the place on the screen,
        // since a row further down is printed later. No match gives -1, which is below every real
        // offset.
        std::smatch m;
        return std::regex_search(board, m, std::regex(pattern)) ? static_cast<long>(m.position(0)) : -1L;
    };
    // The rank has to follow the bracketed number and end with a space, so looking for 1 does not
    // stop at the row of 10 or 11.
    auto rank = [&rowAt](int r) { return rowAt("\\[\\d+\\] +" + std::to_string(r) + " "); };
    long previous = -1;
    for (int r : {1, 2, 9, 10}) {
        // One comparison checks presence and order together: a missing row gives -1, which is
        // never greater than previous, even at the start.
        EXPECT_GT(rank(r), previous) << r << board;
        previous = rank(r);
    }
    const long spacer = rowAt("\\| +\\.\\.\\. +\\|");
    EXPECT_GT(spacer, previous) << board;
    previous = spacer;
    for (int r : {37, 40, 43}) {
        EXPECT_GT(rank(r), previous) << r << board;
        previous = rank(r);
    }
    // The top part ends at 10 and the part around A runs from 40 - 3 to 40 + 3, so 11 and 44 are
    // the first ranks past each end.
    EXPECT_EQ(rank(11), -1) << "rank 11 is left out";
    EXPECT_EQ(rank(44), -1);

    const std::string again = Run(
        "B", "again.txt", ToFriendsScreen(false) + "wait 1\nexpect \"You have already redeemed a friend's code\"\n");
    ASSERT_NE(again.find("steps passed"), std::string::npos) << again;
    auto store = Store();
    // Both sides of the one redemption are counted, and B's second visit to the screen has not
    // raised either counter.
    EXPECT_EQ(store->Statistic(a, SystemConsts::playfabstat_vouchers_num_sent), 1);
    EXPECT_EQ(store->Statistic(b, SystemConsts::playfabstat_vouchers_num_received), 1);
}

}  // namespace
