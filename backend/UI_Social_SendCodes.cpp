/*
 * Shows how many of the player's codes were redeemed and shares the current code by social post,
 * tweet, e-mail or clipboard. Start binds the buttons, asks for the redemption count and requests
 * the encoded code; the reply fills two strings, the raw code and its dashed form. The share
 * actions read the dashed form, so they depend on that reply having arrived. Replies for a panel
 * that no longer exists are dropped.
 */
#include "backend/UI_Social_SendCodes.h"

#include "backend/PlayFabCustomEvent_social_function.h"
#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "backend/VouchersSys.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/services/device/Device.h"
#include "platform/engine/Log.h"
#include "platform/io/Url.h"
#include "platform/services/social/SocialNetwork.h"

// SendTwitterClicked appends "?text=" straight to this, so it has to be an address without a query
// part of its own.
std::string UI_Social_SendCodes::tweetIntentAddress;

namespace {
// Has to stay below the string it is given, since namespace-scope objects in one source file are
// initialised in the order they are written.
const ResetRegistry::Keep kept{"UI_Social_SendCodes", UI_Social_SendCodes::tweetIntentAddress};
}  // namespace

void UI_Social_SendCodes::Start() {
    eng::Ref<UI_Social_SendCodes> self(this);
    // Pairs a button with a member function, skips buttons that are not set, and looks the panel
    // up again at each click.
    auto bind = [self](eng::Ref<Buttoner>& button, void (UI_Social_SendCodes::*action)()) {
        if (auto* b = button.Get())
            b->AddButton([self, action] {
                if (auto* s = self.Get()) (s->*action)();
            });
    };
    bind(buttonDoFacebook, &UI_Social_SendCodes::DoFacebookClicked);
    bind(buttonSendFacebook, &UI_Social_SendCodes::SendFacebookClicked);
    bind(buttonSendTwitter, &UI_Social_SendCodes::SendTwitterClicked);
    bind(buttonSendEmail, &UI_Social_SendCodes::SendEmailClicked);
    bind(buttonCopyCode, &UI_Social_SendCodes::CopyToClipboardClicked);
    if (auto* overlay = facebookOverlayGO.Get()) overlay->SetActive(false);
    if (auto* t = infoText.Get()) t->text.clear();

    // With a value of 3 and the default maximum of 10 the text reads "3 out of 10 redeemed." The
    // maximum is only printed and does not cap the value; the second callback has no statistic and
    // prints 0.
    PlayFabHelper::GetPlayerStatistic(
        SystemConsts::playfabstat_vouchers_num_sent,
        [self](const svc::backend::StatisticValue& stat) {
            auto* s = self.Get();
            if (!s) return;
            if (auto* t = s->infoText.Get())
                t->text = std::to_string(stat.Value) + " out of " + std::to_string(s->maxRedemptions) + " redeemed.";
        },
        [self] {
            auto* s = self.Get();
            if (!s) return;
            if (auto* t = s->infoText.Get()) t->text = "0 out of " + std::to_string(s->maxRedemptions) + " redeemed.";
        });
    // Cleared before the request goes out, so a code from an earlier run is not shared while the
    // new one is pending.
    encryptedVoucherString.clear();
    encryptedVoucherStringToDisplay.clear();
    RequestEncoding();
}

void UI_Social_SendCodes::RequestEncoding() {
    eng::Ref<UI_Social_SendCodes> self(this);
    // The code is made for the player ID held at this moment, so the login must have set it before
    // this panel starts.
    VouchersSys::GetEncrypyedVoucher(
        PlayFabHelper::currentLoggedInPlayFabID, [self](const EncodeVoucherStringResponse& response) {
            auto* s = self.Get();
            if (!s) return;
            s->encryptedVoucherString = response.encodedString;
            s->encryptedVoucherStringToDisplay = GetDisplayableCodeString(response.encodedString);
        });
}

void UI_Social_SendCodes::GetVoucherStringTest() { RequestEncoding(); }

std::string UI_Social_SendCodes::GetDisplayableCodeString(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A dash goes in before characters 4, 8 and so on, never at the start or the end: eight
        // characters give "ABCD-EFGH", and an empty code stays empty.
        if (i > 0 && i % 4 == 0) out += '-';
        out += s[i];
    }
    return out;
}

std::string UI_Social_SendCodes::GetUrl() { return GameVars::GetStorePageAddress(); }

std::string UI_Social_SendCodes::MyEscapeURL(const std::string& text) {
    std::string escaped = eng::EscapeURL(text);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        // Relies on EscapeURL writing a literal plus in escaped form, so that a "+" left here can
        // only stand for a space. "a b" becomes "a+b" and then "a%20b".
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

void UI_Social_SendCodes::CopyToClipboardClicked() {
    // The clipboard receives the "Voucher Code: " label together with the dashed code.
    svc::device::Device::Current().SetClipboardText(GetVoucherCode());
}

void UI_Social_SendCodes::DoFacebookClicked() {
    if (auto* overlay = facebookOverlayGO.Get()) overlay->SetActive(true);
    if (auto* t = codeText.Get()) t->text = "Copy this code and send to your friends: " + GetVoucherCode();
    svc::device::Device::Current().SetClipboardText(GetVoucherCode());
}

void UI_Social_SendCodes::SendFacebookClicked() {
    if (auto* overlay = facebookOverlayGO.Get()) overlay->SetActive(false);
    svc::social::FeedShareRequest request;
    request.link = GetUrl();
    request.linkCaption = kShareCaption;
    request.linkDescription = std::string(kPrizeText) + GetVoucherCode();
    // Copies the request, because Init may run this after SendFacebookClicked has returned and its
    // local variable is gone.
    auto share = [request] {
        svc::social::SocialNetwork::Current().FeedShare(request, [](const svc::social::ShareResult& result) {
            eng::Log::Info("FB.FeedShare done " + result.error);
        });
    };
    auto& social = svc::social::SocialNetwork::Current();
    // An uninitialised network gets the share as its Init callback, so the post is not attempted
    // before it is ready.
    if (social.IsInitialized())
        share();
    else
        social.Init(share);
    // The event and the counter record the attempt; neither waits for the share result, which is
    // only logged.
    GameVars::SendSocialPlayfabEvent(PlayFabCustomEvent_social_function::SEND_CODE_FACEBOOK);
    GameVars::saveState.stats.social_voucher_posts_facebook += 1;
}

void UI_Social_SendCodes::SendTwitterClicked() {
    const std::string message =
        std::string(kShareCaption) + ". " + GetUrl() + " - " + kPrizeText + GetEncryptedCodeToDisplay();
    eng::Log::Info(message);
    // The message is escaped as a whole, so the spaces, colons and address inside it stay within
    // the text parameter.
    eng::Application::OpenURL(tweetIntentAddress + "?text=" + eng::EscapeURL(message) +
                              "&lang=" + eng::EscapeURL("en"));
    GameVars::saveState.stats.social_voucher_posts_twitter += 1;
    GameVars::SendSocialPlayfabEvent(PlayFabCustomEvent_social_function::SEND_CODE_TWITTER);
}

void UI_Social_SendCodes::SendEmailClicked() {
    const std::string body =
        std::string(kShareCaption) + ". " + GetUrl() + "\n" + kPrizeText + GetEncryptedCodeToDisplay();
    const std::string subject = "Tollymere Voucher Code";
    const std::string recipient;
    // Subject and body are escaped separately, and the line break in the body is escaped with the
    // rest.
    eng::Application::OpenURL("mailto:" + recipient + "?subject=" + MyEscapeURL(subject) +
                              "&body=" + MyEscapeURL(body));
    GameVars::SendSocialPlayfabEvent(PlayFabCustomEvent_social_function::SEND_CODE_EMAIL);
}
