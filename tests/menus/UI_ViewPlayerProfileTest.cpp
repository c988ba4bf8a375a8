/*
 * Opens the profile overlay for the player's own account or another one and reads the numbers it
 * shows. The player id is handed over through ScreenTransfer, where an empty id means the own
 * profile, filled from the local saved state; another id makes the overlay download that account's
 * public saved state. Data that is missing or cannot be read ends the loading with empty numbers,
 * while a failed request leaves the loading overlay up. The last test checks the filters for names
 * and picture addresses.
 */
#include "menus/UI_ViewPlayerProfile.h"

#include <gtest/gtest.h>

#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"
#include "tests/menus/MenusTestWorld.h"

namespace {

namespace sb = svc::backend;

class ViewProfileTest : public MenusTestWorld {
protected:
    UI_ViewPlayerProfile* Profile() { return eng::FindObjectOfType<UI_ViewPlayerProfile>(); }
    void OpenProfile(const std::string& playerId) {
        // Set before the overlay starts, because the profile takes the id from here when it opens.
        ScreenTransfer::viewProfilePlayerID = playerId;
        Open(SystemConsts::scene_social_hub);
        eng::FindObjectOfType<UI_Screen_Base>()->StartOverlay(SystemConsts::scene_view_profile);
        ASSERT_TRUE(RunUntil([&] { return Profile() != nullptr; }));
        Settle();
        RunFrames(2);
    }
    // Another account, then the test's player logged in again.
    std::string OtherPlayer() {
        const std::string other = LogIn("another-player");
        EXPECT_FALSE(other.empty());
        // Logging the first player in again must give the same id. Otherwise the profile under
        // test would be viewed from the wrong account.
        EXPECT_EQ(LogIn("menus-player", false), player);
        return other;
    }
    std::vector<std::string> Numbers() {
        UI_ViewPlayerProfile* p = Profile();
        return {p->textTotalBingos->text, p->textHRBingosWon->text, p->textGamesPlayed->text};
    }
    bool Loading() { return Profile()->loadingOverlay->activeSelf(); }
};

TEST_F(ViewProfileTest, TheOwnProfileShowsTheSavedTotals) {
    GameVars::saveState.progress.NumBingosWon = 12;
    GameVars::saveState.progress.NumHRBingosWon = 3;
    GameVars::saveState.progress.numGamesPlayed = 40;
    OpenProfile("");
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"12", "3", "40"}));
    EXPECT_FALSE(Loading());
}

TEST_F(ViewProfileTest, AnotherPlayersPublicSavedStateIsReadIntoAFreshRecord) {
    const std::string other = OtherPlayer();
    GameVars::saveState.progress.NumHRBingosWon = 99;  // must not show through
    backend->SetPlayerData(other, "SaveState", R"({"progress":{"NumBingosWon":5,"numGamesPlayed":8}})",
                           sb::UserDataPermission::Public);
    OpenProfile(other);
    // The downloaded text has no NumHRBingosWon, so it shows the default 0. A 99 would mean the
    // text had been read over the local player's record.
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"5", "0", "8"}));
    EXPECT_FALSE(Loading());
}

TEST_F(ViewProfileTest, TheStampValueIsTheOwnedCollectionsAndAnotherPlayersMayPass32Bits) {
    GameVars::saveState.stamps.stamps_common.list = {2, 1};  // 2 x 25 + 30 cents
    OpenProfile("");
    EXPECT_EQ(Profile()->textStampValue->text, "80");
    // Closes the first profile and lets it go away, so that Profile finds the next one and not the
    // old.
    GlobalUIController::PopOverlay();
    RunFrames(30);

    const std::string other = OtherPlayer();
    // 2,000,000,000 rare stamps at 1000 each come to 2,000,000,000,000, far above the
    // 4,294,967,295 that 32 bits can hold, so the sum needs a wider type.
    backend->SetPlayerData(other, "SaveState", R"({"stamps":{"stamps_rare":{"list":[2000000000]}}})",
                           sb::UserDataPermission::Public);
    OpenProfile(other);
    EXPECT_EQ(Profile()->textStampValue->text, "2000000000000");
}

TEST_F(ViewProfileTest, WhatCannotBeReadLeavesTheNumbersEmpty) {
    struct Case {
        const char* what;
        std::string value;
        sb::UserDataPermission permission;
        bool logged;
    };
    // Each round uses the same account name, so the case with nothing saved has to come first. A
    // private state looks just like a missing one and logs nothing; only text that arrives but
    // does not parse leaves a log line.
    for (const Case& c :
         {Case{"no saved state", "", sb::UserDataPermission::Public, false},
          Case{"a private saved state", R"({"progress":{"NumBingosWon":5}})", sb::UserDataPermission::Private, false},
          Case{"unreadable text", "{not json", sb::UserDataPermission::Public, true}}) {
        const std::string other = OtherPlayer();
        if (!c.value.empty()) backend->SetPlayerData(other, "SaveState", c.value, c.permission);
        // The log keeps growing through the test, so each round compares with the count taken just
        // before it.
        const int lines = eng::Log::Count("does not read");
        OpenProfile(other);
        EXPECT_EQ(Numbers(), (std::vector<std::string>{"", "", ""})) << c.what;
        EXPECT_FALSE(Loading()) << c.what;
        EXPECT_EQ(eng::Log::Count("does not read"), lines + (c.logged ? 1 : 0)) << c.what;
        GlobalUIController::PopOverlay();
        RunFrames(30);
    }
}

TEST_F(ViewProfileTest, AFailedRequestKeepsTheLoadingOverlayUp) {
    OpenProfile("NO-SUCH-PLAYER");
    EXPECT_TRUE(Loading());
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"", "", ""}));
}

TEST(ViewProfileInput, NamesLoseControlCharactersAndOnlyWebAddressesLoad) {
    // The escape character, the newline and the delete character go, while the printable "[2J"
    // after the escape stays.
    EXPECT_EQ(UI_ViewPlayerProfile::CleanDisplayName("An\x1b[2Jn\na\x7f"), "An[2Jna");
    // In UTF-8 the bytes of "ë" lie above 0x7F, so the filter must not take them for control
    // characters.
    EXPECT_EQ(UI_ViewPlayerProfile::CleanDisplayName("Zoë"), "Zoë");
    EXPECT_TRUE(UI_ViewPlayerProfile::IsWebAddress("https://pics.example/a.png"));
    // A local file address has a scheme but not a web one, and the relative path below has none.
    // Both must be turned down.
    EXPECT_FALSE(UI_ViewPlayerProfile::IsWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(UI_ViewPlayerProfile::IsWebAddress("../../secret"));
}

}  // namespace
