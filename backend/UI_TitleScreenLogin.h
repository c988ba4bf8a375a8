#pragma once
#include <memory>
#include <optional>
#include <string>

#include "backend/UI_LoginAddFacebook.h"
#include "backend/UI_TitleScreenLoginDebugOptionsSO.h"
#include "foundation/ui/Buttoner.h"
#include "platform/engine/GameObject.h"
#include "platform/services/backend/Error.h"
#include "platform/services/backend/Records.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

// The title screen's login flow: the account probe, the first-run account, the welcome panel and,
// on Continue, the ordered start-up chain that fills the game state before the first hub opens.
class UI_TitleScreenLogin : public eng::Behaviour {
public:
    enum class RetryConnectionState { PreLogin = 0, PostLogin = 1 };

    std::optional<UI_TitleScreenLoginDebugOptionsSO> debugOptionsSO;
    eng::Ref<eng::RawImage> userAvatarRawImage;
    eng::Ref<eng::Text> loggedIn_displayName;
    eng::Ref<eng::Text> loggedIn_playfabID;
    eng::Ref<eng::GameObject> loggedIn_FacebookIcon;
    eng::Ref<Buttoner> buttonCopyID;
    eng::Ref<Buttoner> buttonContinue;
    eng::Ref<eng::GameObject> loginGO;
    eng::Ref<Buttoner> buttonLogIn;
    eng::Ref<eng::Text> loggedIn_loggedInText;
    eng::Ref<eng::GameObject> addFacebookHolderGO;
    eng::Ref<UI_LoginAddFacebook> addFacebookItem;
    eng::Ref<eng::GameObject> logInErrorGO;
    eng::Ref<eng::Text> logInErrorText;
    eng::Ref<Buttoner> logInQuitButton;
    eng::Ref<eng::GameObject> loadingGO;
    eng::Ref<eng::Text> infoText;
    eng::Ref<Buttoner> buttonRetryConnection;
    eng::Ref<eng::GameObject> loggedInPanelGO;
    eng::Ref<eng::GameObject> noInternetPanelGO;
    eng::Ref<eng::GameObject> screenSafeGO;
    RetryConnectionState retryConnectionState = RetryConnectionState::PreLogin;
    // Continue was pressed and its chain is on its way (through the backend-error panel's Retry
    // when a step fails): a second press would start a second chain beside it.
    bool continueRunning = false;

    // The image-cache key of the last avatar asked for by address (empty: the built-in one).
    std::string avatarCacheKey;
    static constexpr const char* kAvatarFolder = "Avatars";
    // The avatar picture on show (the image names it; this keeps it alive).
    std::shared_ptr<eng::Texture2D> avatarTexture;

    void Start() override;

    void ShowButtons(bool login, bool social, bool cont);
    void ShowSpinner(bool show);
    void SetLoginStuff();

    void LogInClicked();
    void OnContinueClicked();
    void RetryConnectionClicked();
    void CopyDetailsClicked();
    void LogInQuitClicked();

private:
    void OnProbeSuccess(const svc::backend::LoginResult& result);
    void OnProbeError(const svc::backend::Error& error);
    void LogInSilentToExistingAccount();
    void OnSilentLoginSuccess(const svc::backend::LoginResult& result);
    void LogInFirstTime();
    void OnLoginFirstTimeSuccess(const svc::backend::LoginResult& result);
    void OnPlayFabError(const svc::backend::Error& error);
    void SetAvatarFromUrl(const std::string& url);
    void SetActive(const eng::Ref<eng::GameObject>& go, bool active);
    void SetText(const eng::Ref<eng::Text>& text, const std::string& value);
    // Login replies name the handlers set last; each binds this screen through a Ref.
    void SetLoginHandlers(void (UI_TitleScreenLogin::*onSuccess)(const svc::backend::LoginResult&));

    // The Continue chain, step by step.
    void ChainDeviceLinked();
    void ChainDownloaded();
    void ChainGiftDone();
    void ChainGameEventDone();
    void ChainInventoryDone();
    void GoToFirstScreen2();
};
