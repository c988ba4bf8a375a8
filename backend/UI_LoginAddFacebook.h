#pragma once
#include <functional>
#include <optional>
#include <string>

#include "backend/FacebookLoginLinkedAccountType.h"
#include "economy/InventoryItemDef.h"
#include "foundation/anim/UI_Render3DPrefabBase.h"
#include "foundation/ui/Buttoner.h"
#include "platform/engine/GameObject.h"
#include "platform/io/Json.h"
#include "platform/services/backend/Error.h"
#include "platform/services/backend/Records.h"
#include "platform/ui/Graphic.h"

class UI_TitleScreenLogin;

// Left on the account this device moved away from ("MovedFromAccount").
struct MovedAccountInfoOnOldAccount {
    std::string accountID;
    std::string accountMovedToID;
    RECORD(MovedAccountInfoOnOldAccount, accountID, accountMovedToID)
};

// Left on the account this device moved to ("MovedToAccount").
struct MovedAccountInfoToNewAccount {
    std::string accountID;
    std::string previousAccountID;
    std::string existingAccountCustomID;
    std::string existingAccountType;  // the FacebookLoginLinkedAccountType member's name
    RECORD(MovedAccountInfoToNewAccount, accountID, previousAccountID, existingAccountCustomID, existingAccountType)
};

// The title screen's social-link panel: links the player's social login to this device's account,
// or, when another account owns that login already, offers to move this device to that account.
// A is the account this device is on when Connect is pressed, B the one owning the social login.
class UI_LoginAddFacebook : public UI_Render3DPrefabBase {
public:
    std::optional<InventoryItemDef> rewardItem;  // authored; none: no gift
    eng::Ref<eng::RawImage> rawImage;
    eng::Ref<Buttoner> buttoner_SupportPage;
    eng::Ref<eng::GameObject> linkErrorGO;
    eng::Ref<eng::Text> linkErrorInfoText;
    eng::Ref<eng::Text> accountInfoTextNo;
    eng::Ref<eng::Text> accountInfoTextYes;
    eng::Ref<eng::GameObject> linkAccountGO;
    eng::Ref<Buttoner> buttonLinkAccountYes;
    eng::Ref<Buttoner> buttonLinkAccountNo;
    eng::Ref<Buttoner> buttonAddFacebook;
    eng::Ref<UI_TitleScreenLogin> titleScreen;
    std::string previousAccountID;
    std::string existingAccountID;
    std::string existingAccountCustomID;
    FacebookLoginLinkedAccountType existingAccountType = FacebookLoginLinkedAccountType::None;

    static constexpr const char* kPictureQuery = "/me/picture?redirect=false&width=256&height=256&type=square";
    static constexpr const char* kNameQuery = "/me?fields=name";
    static constexpr const char* kMovedFromKey = "MovedFromAccount";
    static constexpr const char* kMovedToKey = "MovedToAccount";
    static constexpr const char* kRenamePrefix = "TRANSF_";

    void InitFromController(UI_TitleScreenLogin* login);
    void Update() override;

    void ShowButtons(bool login, bool cont, bool choice);
    void ShowSpinner(bool show);
    // Shows text on the link error panel; the choice comes with it only when one was prepared, so
    // that a failed move can be tried again.
    void FacebookLinkError(const std::string& text, bool offerChoice = true);

    void AddFacebookButtonClicked();
    void LinkAccountYesPressed();
    void LinkAccountNoPressed();
    void SupportPressed();

    // Takes the picture address and then the name from the social graph and writes each to the
    // backend; callback runs once, when that is done or as soon as a request fails.
    static void GetFacebookIconUrl(std::function<void()> callback);

    // "Games Played: {0}\nTokens: {0}\nCoins: {0}" from a saved game's text; none when it does not read.
    static std::optional<std::string> AccountInfoText(const std::string& saveStateJson);
    // B's other login from a login result's account info: custom id, else Android, else iOS.
    static std::optional<std::pair<std::string, FacebookLoginLinkedAccountType>> OtherIdentity(
        const svc::backend::UserAccountInfo& info);

    // A link or move is on its way.
    bool Working() const { return working_; }

private:
    void LogInSocialAndBackend();
    void OnSocialLoginError(const svc::backend::Error& error);
    void DoLinkFB_FirstTime();
    void GetPlayerProfileAndContinue();
    void FBAccountExistsWithNewUser(const svc::backend::LoginResult& result);
    void LoadAccountInfoForChoice(const std::string& playFabId, eng::Ref<eng::Text> into);
    // The move, one step after the other (the client's session follows the last login).
    void MoveRenameA();
    void MoveLogInToB();
    void MoveUnlinkOtherIdentity();
    void MoveLogInSocially();
    void MoveLinkThisDevice();
    void MoveDone();
    // A step of the move failed: back to A with this device's id, then the link error.
    void MoveFailed(const std::string& message);
    void SetActive(const eng::Ref<eng::GameObject>& go, bool active);

    // A link or move is on its way (Connect stays on screen while it runs).
    bool working_ = false;
};
