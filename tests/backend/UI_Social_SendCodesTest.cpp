/*
 * Drives the voucher code sharing panel through its buttons against a simulated backend, device
 * clipboard, browser and social feed. Opening the panel requests the player's redemption count and
 * encoded voucher; the tests then press buttons and read what left the game: clipboard text,
 * opened address or feed share. Expected codes are computed with the backend's own encoder and the
 * panel's own grouping, so no literal code is written down. Backend faults have to be injected
 * before the request they are meant to hit, and the tests settle or run frames before reading an
 * answer.
 */
#include "backend/UI_Social_SendCodes.h"

#include <gtest/gtest.h>

#include "backend/VouchersSys.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/io/Url.h"
#include "platform/services/backend/ServerFunctions.h"
#include "platform/services/device/Device.h"
#include "tests/backend/SocialScreensTestWorld.h"

namespace {

class SendCodesTest : public SocialScreensTestWorld {
protected:
    // The base set-up runs first, then both addresses are fixed, because the tests compare whole
    // tweet addresses and feed links with these literals.
    void SetUp() override {
        SocialScreensTestWorld::SetUp();
        UI_Social_SendCodes::tweetIntentAddress = "https://share.example/intent/post";
        GameVars::storePageAddress = "https://store.example/app?id=7";
    }
    // A press a while after the last, which a button would not take so soon.
    bool Press(const std::string& name) {
        RunSeconds(1);
        return ClickButton(name);
    }
    UI_Social_SendCodes* Panel() { return eng::FindObjectOfType<UI_Social_SendCodes>(); }
    // The code as the panel should show it: encoded by the server's function for the current
    // player, then split into groups.
    std::string OwnCode() {
        return UI_Social_SendCodes::GetDisplayableCodeString(svc::backend::ServerFunctions::EncodeVoucher(player));
    }
    // The query keys of an address, in order.
    static std::vector<std::string> QueryKeys(const std::string& url) {
        std::vector<std::string> keys;
        const size_t q = url.find('?');
        if (q == std::string::npos) return keys;
        size_t at = q + 1;
        // Running while at <= size also reports an empty last key, so a stray trailing '&' shows
        // up. For "u?text=a&lang=en" (size 16) the first pair ends at 8 and gives "text", the
        // second runs from 9 to 16 and gives "lang", then at is 17 and the loop ends.
        while (at <= url.size()) {
            size_t end = url.find('&', at);
            if (end == std::string::npos) end = url.size();
            const std::string pair = url.substr(at, end - at);
            // A pair without '=' counts whole as a key, since find gives npos and substr then
            // takes everything.
            keys.push_back(pair.substr(0, pair.find('=')));
            at = end + 1;
        }
        return keys;
    }
};

TEST(SendCodesText, CodesShowInGroupsOfFour) {
    struct Case {
        std::string code, shown;
    };
    // Full groups must not leave a dash at the end: 8 letters give one dash, 10 give two, and 4 or
    // fewer give none.
    const Case cases[] = {{"ABCDEFGHIJ", "ABCD-EFGH-IJ"},
                          {"ABCDEFGH", "ABCD-EFGH"},
                          {"ABCD", "ABCD"},
                          {"ABCDE", "ABCD-E"},
                          {"", ""},
                          {"AB", "AB"}};
    for (const Case& c : cases) EXPECT_EQ(UI_Social_SendCodes::GetDisplayableCodeString(c.code), c.shown) << c.code;
}

TEST(SendCodesText, OwnEscapingSendsSpacesAsPercentTwenty) {
    // A mail program does not turn '+' back into a space, hence %20 for the space and %2B for a
    // real plus.
    EXPECT_EQ(UI_Social_SendCodes::MyEscapeURL("a b+c\n"), "a%20b%2Bc%0A");
}

TEST_F(SendCodesTest, ThePanelShowsTheRedemptionsAndCopiesTheCode) {
    backend->SetStatistic(player, SystemConsts::playfabstat_vouchers_num_sent, 3);
    OpenCodes();
    auto* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->infoText->text, "3 out of 10 redeemed.");
    EXPECT_EQ(panel->GetEncryptedCodeToDisplay(), OwnCode());
    // Two forms are kept: this field holds the code ungrouped as the server encodes it, the
    // display string holds it with dashes.
    EXPECT_EQ(panel->encryptedVoucherString, svc::backend::ServerFunctions::EncodeVoucher(player));
    EXPECT_FALSE(panel->facebookOverlayGO->activeSelf());
    ASSERT_TRUE(Press("CopyCode"));
    EXPECT_EQ(svc::device::Device::Current().ClipboardText(), "Voucher Code: " + OwnCode());
}

TEST_F(SendCodesTest, AMissingOrFailedStatisticReadsAsNoneRedeemed) {
    // The first pass has no statistic stored, the second gets an HTTP 500; both must read as 0 and
    // not leave the text blank.
    for (bool fail : {false, true}) {
        if (fail) backend->InjectFault("GetPlayerStatistics", Fault::Http(500));
        OpenCodes();
        EXPECT_EQ(Panel()->infoText->text, "0 out of 10 redeemed.") << fail;
        // Leaving the codes screen makes the second pass open it again, so its text comes from the
        // failed request.
        GlobalUIController::StartScreen(kStartScene, false);
        RunUntilIdle();
    }
}

TEST_F(SendCodesTest, SharingBeforeTheCodeArrivesSharesAnEmptyCode) {
    backend->InjectFault(SystemConsts::playfabcloudscript_EncodeVoucherString, Fault::Hold());
    OpenCodes();
    ASSERT_TRUE(Press("CopyCode"));
    EXPECT_EQ(svc::device::Device::Current().ClipboardText(), "Voucher Code: ");
    // The late answer must still reach the open panel and replace the empty code.
    backend->ReleaseHeld();
    Settle();
    EXPECT_EQ(Panel()->GetEncryptedCodeToDisplay(), OwnCode());
}

TEST_F(SendCodesTest, AnEncodingAnswerThatDoesNotReadGivesAnEmptyCode) {
    // In these three cases an answer does arrive, but without a usable string (the first even
    // carries a number under the right key), so the callback runs with an empty code.
    for (const Fault& fault : {Fault::ScriptError("boom", {{"encodedString", 5}}), Fault::NoFunctionResult(),
                               Fault::FunctionError("Only a player id can be encoded")}) {
        backend->InjectFault(SystemConsts::playfabcloudscript_EncodeVoucherString, fault);
        // The optional tells a callback that ran with an empty string from one that never ran.
        std::optional<EncodeVoucherStringResponse> got;
        VouchersSys::GetEncrypyedVoucher(player, [&](const EncodeVoucherStringResponse& r) { got = r; });
        Settle();
        ASSERT_TRUE(got.has_value());
        EXPECT_TRUE(got->encodedString.empty());
    }
    // A transport error: no answer at all, only the backend client's log line.
    backend->InjectFault(SystemConsts::playfabcloudscript_EncodeVoucherString, Fault::ConnectionLost());
    bool called = false;
    VouchersSys::GetEncrypyedVoucher(player, [&](const EncodeVoucherStringResponse&) { called = true; });
    Settle();
    EXPECT_FALSE(called);
    // The decoding function answers the id back.
    std::optional<EncodeVoucherStringResponse> decoded;
    // The decoder is given the code as shown, dashes included, so a player can type it in the way
    // it was shared.
    VouchersSys::GetDecrypyedVoucher(OwnCode(), [&](const EncodeVoucherStringResponse& r) { decoded = r; });
    Settle();
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->encodedString, player);
}

TEST_F(SendCodesTest, TheTweetAndTheMailCarryTheCodeInTheirOwnQueryKeysOnly) {
    OpenCodes();
    auto* panel = Panel();
    const std::string code = OwnCode();
    ASSERT_TRUE(Press("Tweet"));
    const std::string message =
        "Join me in Tollymere. https://store.example/app?id=7 - Enter this code to get a "
        "free prize when you play the game: " +
        code;
    // The message is escaped as one value before "&lang=en" is added; the '?' and '=' of the store
    // address inside it would otherwise be read as part of the query.
    EXPECT_EQ(eng::Application::OpenedURL(),
              "https://share.example/intent/post?text=" + eng::EscapeURL(message) + "&lang=en");
    EXPECT_EQ(QueryKeys(eng::Application::OpenedURL()), (std::vector<std::string>{"text", "lang"}));
    EXPECT_EQ(GameVars::saveState.stats.social_voucher_posts_twitter, 1);

    ASSERT_TRUE(Press("Email"));
    const std::string mail = eng::Application::OpenedURL();
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // check.
    EXPECT_EQ(mail.rfind("mailto:?subject=Tollymere%20Voucher%20Code&body=Join%20me%20in%20Tollymere.%20", 0), 0u)
        << mail;
    EXPECT_EQ(mail.find('+'), std::string::npos);
    EXPECT_NE(mail.find("%0AEnter%20this%20code"), std::string::npos);
    EXPECT_EQ(QueryKeys(mail), (std::vector<std::string>{"subject", "body"}));

    // A code with query characters and a line break adds no key and does not cut the address.
    panel->encryptedVoucherStringToDisplay = "X&lang=fr#top\nnext=1 +";
    // Unescaped, this code would end the text value at its '&' and the keys would read text, lang,
    // lang.
    ASSERT_TRUE(Press("Tweet"));
    EXPECT_EQ(QueryKeys(eng::Application::OpenedURL()), (std::vector<std::string>{"text", "lang"}));
    EXPECT_EQ(eng::Application::OpenedURL().find('#'), std::string::npos);
    EXPECT_NE(eng::Application::OpenedURL().find("%2B"), std::string::npos) << "a literal plus stays a plus";
    ASSERT_TRUE(Press("Email"));
    EXPECT_EQ(QueryKeys(eng::Application::OpenedURL()), (std::vector<std::string>{"subject", "body"}));
    EXPECT_EQ(eng::Application::OpenedURL().find('\n'), std::string::npos);
}

TEST_F(SendCodesTest, APostShowsTheCodeThenSharesItToTheFeed) {
    OpenCodes();
    auto* panel = Panel();
    const std::string code = OwnCode();
    // Post alone shares nothing to the feed yet: it opens the overlay and puts the code on the
    // clipboard, and Share in that overlay does the sending.
    ASSERT_TRUE(Press("Post"));
    EXPECT_TRUE(panel->facebookOverlayGO->activeSelf());
    EXPECT_EQ(panel->codeText->text, "Copy this code and send to your friends: Voucher Code: " + code);
    EXPECT_EQ(svc::device::Device::Current().ClipboardText(), "Voucher Code: " + code);
    ASSERT_TRUE(Press("Share"));
    RunFrames(10);
    EXPECT_FALSE(panel->facebookOverlayGO->activeSelf());
    // An assertion that stops the test, because back() on an empty list is undefined.
    ASSERT_FALSE(services.social->Shares().empty());
    const auto& share = services.social->Shares().back();
    EXPECT_EQ(share.link, "https://store.example/app?id=7");
    EXPECT_EQ(share.linkCaption, "Join me in Tollymere");
    EXPECT_EQ(share.linkDescription,
              "Enter this code to get a free prize when you play the game: Voucher Code: " + code);
    EXPECT_TRUE(share.linkName.empty());
    EXPECT_TRUE(share.picture.empty());
    EXPECT_TRUE(eng::Log::Contains("FB.FeedShare done "));
    EXPECT_EQ(GameVars::saveState.stats.social_voucher_posts_facebook, 1);
}

}  // namespace
