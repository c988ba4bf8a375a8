#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "backend/UI_LoginAddFacebook.h"
#include "platform/engine/Engine.h"
#include "platform/io/Files.h"
#include "platform/services/backend/LocalServer.h"
#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

namespace {

namespace sb = svc::backend;

// Two data folders on one backend folder: two devices of one backend, each logging in to the
// social network as the same player.
class SocialRun : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("tollymere-social-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        ::setenv("TOLLYMERE_BACKEND_DIR", (root / "backend").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("TOLLYMERE_BACKEND_DIR");
        std::filesystem::remove_all(root);
    }
    std::string Run(const std::string& device, const std::string& name, const std::string& steps,
                    const std::string& scene = "") {
        const std::string script = WriteScript(root / "scripts", name, steps);
        const std::string sceneArg = scene.empty() ? "" : " --scene " + scene;
        return RunTollymere("--data-dir " + (root / device).string() + " run --size 100x50" + sceneArg + " --script " +
                            script)
            .out;
    }
    std::unique_ptr<sb::LocalServer> Store() {
        sb::LocalServer::Options options;
        options.databasePath = (root / "backend" / "backend.db").string();
        options.seed = sb::LoadSeedFile(eng::Application::contentPath() + "/backend/seed.json");
        return std::make_unique<sb::LocalServer>(std::move(options));
    }
    // The account a data folder's device logs in to.
    std::string AccountOf(const std::string& device) {
        const auto id = eng::Files::ReadText(root / device / "local-device" / "device-id");
        return id ? Store()->PlayerForLogin(sb::LoginIdentityProvider::AndroidDevice, *id).value_or("") : "";
    }
    static void Passed(const std::string& out) { ASSERT_NE(out.find("steps passed"), std::string::npos) << out; }

    std::filesystem::path root;
};

TEST_F(SocialRun, ADeviceMovesToTheAccountOwningTheSocialLoginAndFriendsSendGiftsAndMessages) {
    // B links the social login to its new account.
    Passed(Run("B", "b1.txt",
               "wait 3\nclick \"Log In\"\nwait 3\nclick \"Connect\"\nwait 3\nexpect \"Local Player\"\n"
               "click \"Continue\"\nwait 3\nexpect-scene scene_mainhub_first_time\n"));
    const std::string b = AccountOf("B");
    ASSERT_FALSE(b.empty());

    // A's Connect finds the login on B: the choice, Yes, B's name, Continue to a hub.
    Passed(Run("A", "a1.txt",
               "wait 3\nclick \"Log In\"\nwait 3\nclick \"Connect\"\nwait 3\n"
               "expect \"This login already has an account\"\nexpect \"Coins: 1000\"\nclick \"Yes\"\nwait 3\n"
               "expect \"Local Player\"\nexpect \"" +
                   b +
                   "\"\nclick \"Continue\"\nwait 3\nexpect-scene scene_mainhub\n"
                   "click \"OK\"\nwait 2\n"));
    EXPECT_EQ(AccountOf("A"), b);
    {
        auto store = Store();
        const auto movedTo = store->PlayerData(b, UI_LoginAddFacebook::kMovedToKey);
        ASSERT_TRUE(movedTo.has_value());
        EXPECT_NE(movedTo->find("\"existingAccountType\":\"Android\""), std::string::npos) << *movedTo;
    }

    // A again is welcomed as B at once; B's device no longer reaches B and starts a new account.
    Passed(Run("A", "a2.txt", "wait 3\nexpect \"Welcome\"\nexpect \"Local Player\"\nexpect-not \"Connect\"\n"));
    Passed(Run("B", "b2.txt",
               "wait 3\nexpect \"Log In\"\nexpect-not \"Continue\"\nclick \"Log In\"\nwait 3\nexpect \"Guest_\"\n"
               "click \"Continue\"\nwait 3\n"));
    const std::string b2 = AccountOf("B");
    ASSERT_FALSE(b2.empty());
    ASSERT_NE(b2, b);

    // From the main hub through the social hub: no friends yet; B2 added; a message is refused
    // while B2 does not have A listed.
    const std::string toFriends = "wait 3\nclick \"Continue\"\nwait 3\nclick \"Friends\"\nwait 2\n";
    Passed(Run("A", "a3.txt",
               toFriends +
                   "click \"OK\"\nwait 1\nclick \"Send Gifts\"\nwait 3\nclick \"OK\"\nwait 1\n"
                   "expect \"No Friends Added Yet\"\nclick SocialFriends/AddFriend/Input\ntype \"" +
                   b2 +
                   "\"\nsubmit\nclick \"Add Friend\"\nwait 2\nexpect \"Friend Added\"\nclick \"Close\"\n"
                   "click \"Back\"\nwait 2\nclick \"Send Gifts\"\nwait 3\n"
                   "expect \"Guest_" +
                   b2 +
                   "\"\nclick \"Gift\"\nwait 1\nexpect \"Choose your options for\"\n"
                   "click \"Let's play bingo!\"\nwait 1\nexpect \"doesn't have you listed as their friend\"\n"));

    // B2 adds A, entering the friends screen directly.
    Passed(Run("B", "b3.txt",
               "wait 3\nclick \"OK\"\nwait 1\nclick SocialFriends/AddFriend/Input\ntype \"" + b +
                   "\"\nsubmit\nclick \"Add Friend\"\nwait 2\nexpect \"Friend Added\"\n",
               "scene_social_friends"));

    // Now the gift goes and is counted; the message meets a friend with no push registration.
    Passed(Run("A", "a4.txt",
               toFriends + "click \"Send Gifts\"\nwait 3\nclick \"Gift\"\nwait 1\nclick \"Send Gift\"\nwait 1\n"
                           "expect \"Gift Sent OK\"\nwait 4\nexpect \"1 sent today. (5 Allowed)\"\n"
                           "click \"Gift\"\nwait 1\nclick \"Good luck today!\"\nwait 1\n"
                           "expect \"Push Notifications Not Enabled for your Friend's Account\"\n"));
    auto store = Store();
    EXPECT_EQ(store->Statistic(b, "daily_gifts_sent").value_or(0), 1);
}

}  // namespace
