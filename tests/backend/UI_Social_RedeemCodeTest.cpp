/*
 * Enters referral codes through the panel's field and OK button and reads the answer from its
 * error area, which carries the success text as well as refusals. Codes are encoded from a player
 * id and formatted as the sending panel displays them. One test hands made-up results straight to
 * the callback, to reach answer shapes that typing a code wouldn't readily produce. OpenCodes()
 * has to come before the helpers, since Panel() searches the live scene on each call.
 */
#include "backend/UI_Social_RedeemCode.h"

#include <gtest/gtest.h>

#include "backend/UI_Social_SendCodes.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/services/backend/ServerFunctions.h"
#include "progression/UI_StorylinePopup.h"
#include "tests/backend/SocialScreensTestWorld.h"

namespace sb = svc::backend;

namespace {

class RedeemCodeTest : public SocialScreensTestWorld {
protected:
    UI_Social_RedeemCode* Panel() { return eng::FindObjectOfType<UI_Social_RedeemCode>(); }
    // Types a code and presses OK, as a player would (a result still up is closed first).
    void Type(const std::string& text) {
        if (Panel()->errorPanelGO->activeSelf()) { ASSERT_TRUE(ClickButton("Close")); }
        RunSeconds(1);  // a button takes no second press while its last one plays
        Panel()->inputField->SetText(text);
        ASSERT_TRUE(ClickButton("OK"));
        Settle();
        RunFrames(2);
    }
    // An empty string stands for a hidden panel, whatever text its label still holds.
    std::string Result() {
        auto* panel = Panel();
        return panel->errorPanelGO->activeSelf() ? panel->errorText->text : std::string();
    }
    // A friend's account; the test player stays logged in.
    std::string Friend() {
        // This login changes the current account, so the next line logs the test player in again
        // and checks that the same account comes back.
        const std::string other = LogIn("a-friend");
        EXPECT_EQ(LogIn("social-screens-player"), player);
        return other;
    }
};

TEST_F(RedeemCodeTest, TheEntryShowsOnlyWhileNoCodeWasRedeemed) {
    struct Case {
        const char* what;
        int received;
        bool fail, entry;
    };
    // In the last case the count is 0 but can't be downloaded, and the entry stays hidden: it
    // takes a known count of zero to show it.
    for (const Case c : {Case{"none yet", 0, false, true}, Case{"one redeemed", 1, false, false},
                         Case{"download failed", 0, true, false}}) {
        backend->SetStatistic(player, SystemConsts::playfabstat_vouchers_num_received, c.received);
        // Unlike a plain injected fault, this one is meant to last, so ClearFaults() removes it
        // before the next round.
        if (c.fail) backend->InjectFault("GetPlayerStatistics", Fault::Http(500), kAlways);
        OpenCodes();
        EXPECT_EQ(Panel()->redeemGO->activeSelf(), c.entry) << c.what;
        EXPECT_EQ(Panel()->alreadyRedeemedGO->activeSelf(), !c.entry) << c.what;
        EXPECT_FALSE(Panel()->errorPanelGO->activeSelf()) << c.what;
        backend->ClearFaults();
        // Leaving for the start screen makes the next round open the codes screen anew, with its
        // own count.
        GlobalUIController::StartScreen(kStartScene, false);
        RunUntilIdle();
    }
}

TEST_F(RedeemCodeTest, AFriendsCodeGivesTheBonusOnceAndTheOwnCodeNone) {
    const std::string other = Friend();
    const std::string code = UI_Social_SendCodes::GetDisplayableCodeString(sb::ServerFunctions::EncodeVoucher(other));
    OpenCodes();

    // The own code goes first, so the success below also shows that a refused attempt doesn't use
    // up the one redemption.
    Type(UI_Social_SendCodes::GetDisplayableCodeString(sb::ServerFunctions::EncodeVoucher(player)));
    EXPECT_EQ(Result(), "You can't redeem your own code");
    ASSERT_TRUE(ClickButton("Close"));
    EXPECT_EQ(Result(), "");

    Type(code);
    EXPECT_EQ(Result(), "CONGRATS, YOU RECEIVED A REFERRAL BONUS");
    EXPECT_FALSE(Panel()->buttonCloseErrorPanel->gameObject()->activeSelf()) << "the result stays";
    EXPECT_EQ(GameVars::saveState.stats.social_vouchers_redeemed, 1);
    EXPECT_TRUE(eng::Log::Contains("You Just Recieved:"));
    EXPECT_TRUE(eng::Log::Contains("Silver Chest"));
    EXPECT_NE(eng::FindObjectOfType<UI_StorylinePopup>(), nullptr) << "the story popup";
    // The friend whose code was used is credited too, with one voucher sent.
    EXPECT_EQ(backend->Statistic(other, SystemConsts::playfabstat_vouchers_num_sent), 1);

    // OK stays pressable (under the result that stays): the backend refuses a second redemption.
    EXPECT_TRUE(Panel()->buttonOK->isInteractable);
    // The handler is called directly because Type() would first press Close, which is hidden after
    // a success. The code is still in the field.
    Panel()->OKClicked();
    Settle();
    EXPECT_EQ(Result(), "You have already redeemed a referral code");
    EXPECT_EQ(GameVars::saveState.stats.social_vouchers_redeemed, 1);
}

TEST_F(RedeemCodeTest, TheTypedCodeLosesSpacesAndDashesAndTravelsAsText) {
    OpenCodes();
    Type("ab cd-ef");
    // "ab cd-ef" becomes "abcdef": the separators go and the letters keep their case.
    EXPECT_TRUE(eng::Log::Contains("abcdef"));
    EXPECT_TRUE(eng::Log::Contains("REDEEMING..."));
    EXPECT_EQ(Result(), "That code is not valid");
    // Quotes and braces stay inside the one JSON string.
    Type("\"},\"referralCode\":\"x");
    EXPECT_EQ(Result(), "That code is not valid");
}

TEST_F(RedeemCodeTest, AnswersWithoutABonusShowWhatThePanelSays) {
    OpenCodes();
    auto* panel = Panel();
    struct Case {
        const char* what;
        bool noResult;
        nlohmann::json functionResult;
        bool scriptError;
        std::string shown, logged;
    };
    // An empty `shown` means the panel stays closed, and an empty `logged` that the log isn't
    // checked. The first case passes a null pointer, the second a result whose function result is
    // null. Unreadable answers end in Unknown Error, while an empty item list and a script error
    // show up just in the log.
    const Case cases[] = {
        {"no result", true, nullptr, false, "Unknown Error", ""},
        {"no function result", false, nullptr, false, "Unknown Error", ""},
        {"not an object", false, "text", false, "Unknown Error", "not readable"},
        {"mistyped items", false, {{"error", ""}, {"items", 5}}, false, "Unknown Error", "not readable"},
        {"a refusal", false, {{"error", "Nope"}, {"referralID", ""}}, false, "Nope", "Response Nope : "},
        {"nothing granted",
         false,
         {{"error", ""}, {"referralID", "r"}, {"items", nlohmann::json::array()}},
         false,
         "",
         "No items granted"},
        {"a script error", false, {{"error", ""}}, true, "", "JavascriptException -- boom"},
    };
    for (const Case& c : cases) {
        // Closing the panel and clearing the log keeps the text of one case from satisfying the
        // next.
        panel->CloseErrorpanelClicked();
        eng::Log::ClearRecent();
        sb::ExecuteCloudScriptResult result;
        result.FunctionResult = c.functionResult;
        if (c.scriptError) result.Error = sb::ScriptExecutionError{"JavascriptException", "boom", ""};
        panel->OnRedeemReferralCodeCallback(c.noResult ? nullptr : &result);
        EXPECT_EQ(Result(), c.shown) << c.what;
        if (!c.logged.empty()) { EXPECT_TRUE(eng::Log::Contains(c.logged)) << c.what; }
    }
    // None of these answers granted anything, so the redeemed counter must not have moved.
    EXPECT_EQ(GameVars::saveState.stats.social_vouchers_redeemed, 0);

    // A lost reply is only logged by the backend client.
    backend->InjectFault(SystemConsts::playfabcloudscript_RedeemReferral, Fault::ConnectionLost());
    panel->CloseErrorpanelClicked();
    Type("ABCD");
    EXPECT_EQ(Result(), "");
}

}  // namespace
