#pragma once
#include <string>

#include "foundation/ui/Buttoner.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// The send panel: how many of the player's referral codes were redeemed, and the code shared by
// a social-network post, a tweet, an e-mail or the clipboard.
class UI_Social_SendCodes : public eng::Behaviour {
public:
    eng::Ref<Buttoner> buttonSendEmail;
    eng::Ref<Buttoner> buttonDoFacebook;
    eng::Ref<Buttoner> buttonSendTwitter;
    eng::Ref<eng::Text> infoText;
    eng::Ref<eng::GameObject> facebookOverlayGO;
    eng::Ref<Buttoner> buttonSendFacebook;
    eng::Ref<eng::Text> codeText;
    eng::Ref<Buttoner> buttonCopyCode;
    int maxRedemptions = 10;
    std::string encryptedVoucherString;
    std::string encryptedVoucherStringToDisplay;

    // The tweet-intent page the tweet opens; a setting of whoever operates the game.
    static std::string tweetIntentAddress;

    void Start() override;

    void DoFacebookClicked();
    void SendFacebookClicked();
    void SendTwitterClicked();
    void SendEmailClicked();
    void CopyToClipboardClicked();
    void GetVoucherStringTest();

    // "ABCDEFGHIJ" -> "ABCD-EFGH-IJ": groups of four joined by dashes.
    static std::string GetDisplayableCodeString(const std::string& s);
    const std::string& GetEncryptedCodeToDisplay() const { return encryptedVoucherStringToDisplay; }
    std::string GetVoucherCode() const { return "Voucher Code: " + GetEncryptedCodeToDisplay(); }
    static std::string GetUrl();
    // The platform's URL escaping with every space as "%20", for addresses that do not read "+".
    static std::string MyEscapeURL(const std::string& text);

    static constexpr const char* kShareCaption = "Join me in Tollymere";
    static constexpr const char* kPrizeText = "Enter this code to get a free prize when you play the game: ";

private:
    void RequestEncoding();
};
