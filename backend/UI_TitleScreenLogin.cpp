/*
 * Drives login from the first device probe to the first game screen. Start probes for an account
 * with this device; a known one is logged in silently, while an unknown one gets the login button,
 * which creates a fresh account and saves its initial state. Both routes end at the Continue
 * button, which runs a chain where each step starts the next from its reply: link device,
 * download, gift, game event, inventory, first screen. The steps share the login service's
 * handlers, PlayFabHelper's player fields and the save state, so their order matters.
 */
#include "backend/UI_TitleScreenLogin.h"

#include "backend/KXPlayFabWriteResult.h"
#include "backend/PlayFabCustomEvent_ask_for_help.h"
#include "backend/PlayFabCustomEvent_login.h"
#include "backend/PlayFabCustomEvent_login_error.h"
#include "backend/PlayFabCustomEvent_login_first_time.h"
#include "backend/PlayFabCustomEvent_session_start.h"
#include "backend/PlayFabHelper.h"
#include "backend/PlayFabLoginService.h"
#include "backend/SplashScreenGoogle.h"
#include "backend/SystemConsts.h"
#include "economy/IAP.h"
#include "economy/InventorySys.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/KXUtils.h"
#include "foundation/media/ImageCache.h"
#include "foundation/state/AutoSaver.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/attribution/Attribution.h"
#include "platform/services/device/Device.h"
#include "platform/services/social/SocialNetwork.h"
#include "progression/GameEventHelper.h"
#include "progression/GameEventSys.h"

namespace sb = svc::backend;

namespace {
// Runs fn on the screen when it still exists by the time a reply comes.
template <class Fn>
auto Guarded(eng::Ref<UI_TitleScreenLogin> self, Fn fn) {
    // Holds the reference and the function by value, so the wrapper can outlive the call that made
    // it. If the screen is gone the reply is dropped, which also ends any chain that was waiting
    // for it.
    return [self, fn](auto&&... args) {
        if (auto* s = self.Get()) fn(s, args...);
    };
}
}  // namespace

void UI_TitleScreenLogin::SetActive(const eng::Ref<eng::GameObject>& go, bool active) {
    if (auto* g = go.Get()) g->SetActive(active);
}

void UI_TitleScreenLogin::SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

void UI_TitleScreenLogin::Start() {
    // Saving on pause stays off from here until GoToFirstScreen2, so a pause during login does not
    // write a state that is still being replaced.
    AutoSaver::SetCanSaveDataOnApplicationPause(false);
    GameVars::loginService.editorTestLoginID = debugOptionsSO ? debugOptionsSO->editorTestLoginID : "";

    eng::Ref<UI_TitleScreenLogin> self(this);
    auto bind = [&](const eng::Ref<Buttoner>& b, void (UI_TitleScreenLogin::*method)()) {
        if (auto* button = b.Get())
            button->clickedCallback = Guarded(self, [method](UI_TitleScreenLogin* s) { (s->*method)(); });
    };
    bind(buttonLogIn, &UI_TitleScreenLogin::LogInClicked);
    bind(buttonContinue, &UI_TitleScreenLogin::OnContinueClicked);
    bind(buttonRetryConnection, &UI_TitleScreenLogin::RetryConnectionClicked);
    bind(buttonCopyID, &UI_TitleScreenLogin::CopyDetailsClicked);
    bind(logInQuitButton, &UI_TitleScreenLogin::LogInQuitClicked);

    // RetryConnectionClicked logs in again only while this value is set.
    retryConnectionState = RetryConnectionState::PreLogin;
    SetActive(logInErrorGO, false);
    SetActive(screenSafeGO, true);
    SetActive(addFacebookHolderGO, false);
    SetText(infoText, "");
    SetActive(noInternetPanelGO, false);
    SetActive(loadingGO, false);
    SetActive(loggedInPanelGO, false);

    PlayFabLoginService::InitPlayfab();
    if (auto* panel = addFacebookItem.Get()) panel->InitFromController(this);
    SetActive(loggedIn_FacebookIcon, false);
    ShowButtons(false, false, false);

    // The handlers are set before the call because the login reply arrives through them.
    auto& service = GameVars::loginService;
    service.OnLoginSuccess =
        Guarded(self, [](UI_TitleScreenLogin* s, const sb::LoginResult& r) { s->OnProbeSuccess(r); });
    service.OnPlayFabError = Guarded(self, [](UI_TitleScreenLogin* s, const sb::Error& e) { s->OnProbeError(e); });
    // False asks for an existing account only, so an unknown device is answered with
    // AccountNotFound. LogInFirstTime passes true to have one created.
    service.LogInWithDeviceID(false, "");
}

void UI_TitleScreenLogin::ShowButtons(bool login, bool social, bool cont) {
    // The social panel needs both the request and an unlinked account: ShowButtons(false, true,
    // true) shows just Continue to a player who is already linked.
    SetActive(addFacebookHolderGO, social && !PlayFabHelper::facebookIsLinked);
    SetActive(loginGO, login);
    if (auto* b = buttonContinue.Get()) b->gameObject()->SetActive(cont);
}

void UI_TitleScreenLogin::ShowSpinner(bool show) { SetActive(loadingGO, show); }

// The probe only establishes that an account exists. Its result is ignored, and a second login
// with the real handlers does the work.
void UI_TitleScreenLogin::OnProbeSuccess(const sb::LoginResult&) { LogInSilentToExistingAccount(); }

void UI_TitleScreenLogin::OnProbeError(const sb::Error& error) {
    // Not a failure but a new device, so the login button is offered; other errors open the error
    // panel.
    if (error.error == sb::ErrorCode::AccountNotFound) {
        ShowButtons(true, false, false);
        return;
    }
    SetActive(logInErrorGO, true);
    SetText(logInErrorText, "LogInWithDeviceID");
}

// Replaces both handlers of the shared login service. If the probe's handlers stayed in place, a
// successful silent login would start another silent login, and so on without end.
void UI_TitleScreenLogin::SetLoginHandlers(void (UI_TitleScreenLogin::*onSuccess)(const sb::LoginResult&)) {
    eng::Ref<UI_TitleScreenLogin> self(this);
    auto& service = GameVars::loginService;
    service.OnLoginSuccess =
        Guarded(self, [onSuccess](UI_TitleScreenLogin* s, const sb::LoginResult& r) { (s->*onSuccess)(r); });
    service.OnPlayFabError = Guarded(self, [](UI_TitleScreenLogin* s, const sb::Error& e) { s->OnPlayFabError(e); });
}

// Used both after a successful probe and by the retry button, so it first hides whatever an
// earlier attempt left on screen.
void UI_TitleScreenLogin::LogInSilentToExistingAccount() {
    SetText(infoText, "");
    SetActive(loggedInPanelGO, false);
    ShowButtons(false, false, false);
    ShowSpinner(true);
    SetLoginHandlers(&UI_TitleScreenLogin::OnSilentLoginSuccess);
    GameVars::loginService.LogInWithDeviceID(false, "");
}

void UI_TitleScreenLogin::OnSilentLoginSuccess(const sb::LoginResult& result) {
    // Set before the profile request, as SetLoginStuff and the avatar key read it afterwards.
    PlayFabHelper::currentLoggedInPlayFabID = result.PlayFabId;
    eng::Ref<UI_TitleScreenLogin> self(this);
    GameVars::loginService.GetPlayerProfile(
        Guarded(self,
                [](UI_TitleScreenLogin* s, const sb::GetPlayerProfileResult&) {
                    // Only an account that is linked but has no ready social session takes the
                    // longer way through Init, login and icon. An unlinked account, or one whose
                    // session is ready, goes straight to the welcome panel.
                    if (!PlayFabHelper::facebookIsLinked || PlayFabHelper::IsFacebookReady()) {
                        s->SetLoginStuff();
                        return;
                    }
                    // The nested callbacks run later, when the raw pointer may no longer be valid,
                    // so they carry a reference instead.
                    eng::Ref<UI_TitleScreenLogin> me(s);
                    auto& social = svc::social::SocialNetwork::Current();
                    social.Init([me] {
                        // The login result is not examined, so a declined login follows the same
                        // path as an accepted one and the player still reaches the welcome panel.
                        svc::social::SocialNetwork::Current().LogInWithReadPermissions(
                            PlayFabHelper::GetFacebookLoginStrings(), [me](const svc::social::LoginResult&) {
                                UI_LoginAddFacebook::GetFacebookIconUrl([me] {
                                    eng::Log::Info("FB Logged in after silent login");
                                    if (auto* screen = me.Get()) screen->SetLoginStuff();
                                });
                            });
                    });
                }),
        Guarded(self, [](UI_TitleScreenLogin* s) {
            // A failed profile request does not block the player: Continue is still offered, but
            // the name, ID and avatar are not filled in.
            s->ShowButtons(false, true, true);
            s->SetActive(s->loggedInPanelGO, true);
            s->ShowSpinner(false);
        }));
}

void UI_TitleScreenLogin::SetLoginStuff() {
    ShowButtons(false, true, true);
    SetActive(loggedInPanelGO, true);
    ShowSpinner(false);
    SetText(loggedIn_loggedInText, "Welcome");
    SetText(loggedIn_displayName, PlayFabHelper::displayName);
    SetText(loggedIn_playfabID, PlayFabHelper::currentLoggedInPlayFabID);
    SetActive(loggedIn_FacebookIcon, PlayFabHelper::IsFacebookReady());
    SetAvatarFromUrl(PlayFabHelper::avatarURL);
}

void UI_TitleScreenLogin::SetAvatarFromUrl(const std::string& url) {
    if (!url.empty()) {
        // The key holds both player and address, so another account or a changed picture gets its
        // own cache entry instead of the old image.
        avatarCacheKey = "Avatar_" + PlayFabHelper::currentLoggedInPlayFabID + "_" + url;
        eng::Ref<UI_TitleScreenLogin> self(this);
        CoroutineManager::Inst()->StartCoroutine(ImageCache::LoadPNGCR_DiskCache(
            avatarCacheKey, url, kAvatarFolder, true, [self](std::shared_ptr<eng::Texture2D> texture) {
                auto* s = self.Get();
                auto* image = s ? s->userAvatarRawImage.Get() : nullptr;
                // With no texture loaded, the image keeps what it was showing.
                if (!texture || !image) return;
                // The image is given only the texture's name, so the screen holds the shared
                // pointer to keep the texture alive.
                s->avatarTexture = texture;
                image->texture = texture->name;
            }));
        return;
    }
    // Without an address the key is cleared and the picture is chosen from the database by player
    // ID; if the database is missing the image stays as it is.
    avatarCacheKey.clear();
    auto* image = userAvatarRawImage.Get();
    auto* db = GlobalDatabase::Get();
    if (image && db) image->texture = db->GetAvatarFromId(PlayFabHelper::currentLoggedInPlayFabID);
}

void UI_TitleScreenLogin::LogInClicked() { LogInFirstTime(); }

void UI_TitleScreenLogin::LogInFirstTime() {
    SetText(infoText, "");
    SetActive(loggedInPanelGO, false);
    ShowButtons(false, false, false);
    ShowSpinner(true);
    SetLoginHandlers(&UI_TitleScreenLogin::OnLoginFirstTimeSuccess);
    GameVars::loginService.LogInWithDeviceID(true, "");
}

void UI_TitleScreenLogin::OnLoginFirstTimeSuccess(const sb::LoginResult& result) {
    // Must precede the calls below, since the panel text and the default avatar are taken from
    // this ID.
    PlayFabHelper::currentLoggedInPlayFabID = result.PlayFabId;
    PlayFabHelper::avatarURL.clear();
    PlayFabHelper::SetAvatarURLAndUpdateServer("", nullptr);
    // The guest name is stored locally first, so the panel can show it without waiting for the
    // backend write.
    PlayFabHelper::displayName = PlayFabHelper::CreateGuestName();
    PlayFabHelper::WriteDisplayNameToPlayfab(PlayFabHelper::displayName, nullptr, true);
    SetText(loggedIn_loggedInText, "Hello from Tollymere");
    SetText(loggedIn_displayName, PlayFabHelper::displayName);
    SetText(loggedIn_playfabID, PlayFabHelper::currentLoggedInPlayFabID);
    SetActive(loggedIn_FacebookIcon, PlayFabHelper::IsFacebookReady());
    SetAvatarFromUrl("");

    // A new account starts from nothing; whatever was saved on this device is kept first.
    SaveData::KeepCopiesAside("a new account starts from a fresh game state");
    // Must follow the copying above, because the reset discards the state in memory and the local
    // save then writes the fresh one.
    GameVars::DoReset();
    SaveData::BackendCopyTaken("");  // a new account has no copy yet
    GameVars::LocalSave();
    GameVars::LogFTUE(FTUE_step::LOGIN_FIRST_TIME);
    eng::Ref<UI_TitleScreenLogin> self(this);
    // Continue was hidden in LogInFirstTime and comes back only in this callback, so the start-up
    // chain cannot begin before the first save has reported back.
    GameVars::LocalThenRemoteSave(Guarded(self, [](UI_TitleScreenLogin* s) {
        PlayFabCustomEvent_login_first_time().Send();
        PlayFabHelper::SetABTestValue(nullptr);
        eng::Log::Info("Initial Player save state written");
        s->ShowButtons(false, true, true);
        s->SetActive(s->loggedInPanelGO, true);
        s->ShowSpinner(false);
    }));
}

// Serves the silent and the first-time login through SetLoginHandlers; the probe has its own
// handler, which treats a missing account differently.
void UI_TitleScreenLogin::OnPlayFabError(const sb::Error& error) {
    PlayFabHelper::CheckError(error);
    eng::Log::Info("Showing quit error");
    SetActive(logInErrorGO, true);
    SetText(logInErrorText, error.errorMessage);
    PlayFabCustomEvent_login_error(error.errorMessage).Send();
    ShowSpinner(false);
    SetActive(loggedInPanelGO, false);
}

void UI_TitleScreenLogin::LogInQuitClicked() {
    // Writes are disabled before quitting, so shutting down from a failed login does not save a
    // half-loaded state.
    AutoSaver::DisableAllWritesBecauseQuitting();
    eng::Application::Quit();
}

void UI_TitleScreenLogin::CopyDetailsClicked() {
    PlayFabCustomEvent_ask_for_help(PlayFabHelper::displayName, PlayFabHelper::currentLoggedInPlayFabID, "default")
        .Send();
    // Only the player ID goes to the clipboard; the event above also carries the display name.
    svc::device::Device::Current().SetClipboardText(PlayFabHelper::currentLoggedInPlayFabID);
}

void UI_TitleScreenLogin::RetryConnectionClicked() {
    SetActive(noInternetPanelGO, false);
    // The no-internet panel closes in any case, but only the pre-login state starts a new login.
    if (retryConnectionState != RetryConnectionState::PreLogin) return;
    SetText(infoText, "");
    ShowSpinner(false);
    SetActive(loggedInPanelGO, false);
    LogInSilentToExistingAccount();
}

// ---- Continue: the start-up chain ----

void UI_TitleScreenLogin::OnContinueClicked() {
    // Makes further presses harmless while replies are outstanding; a second run could otherwise
    // overlap the first. No step of the chain resets the flag.
    if (continueRunning) return;
    continueRunning = true;
    svc::attribution::Attribution::Current().RequestConversionData();
    ShowSpinner(true);
    SplashScreenGoogle::Inst()->InitCloudMessagingAfterLogin();
    eng::Ref<UI_TitleScreenLogin> self(this);
    // Success and failure both lead to ChainDeviceLinked, so a device that cannot be linked delays
    // nothing but is logged.
    GameVars::loginService.LinkDeviceToAccount(
        Guarded(self, [](UI_TitleScreenLogin* s) { s->ChainDeviceLinked(); }),
        Guarded(self,
                [](UI_TitleScreenLogin* s, const sb::Error& error) {
                    eng::Log::Info("MakeSureTheresADeviceLinked ERR " + error.errorMessage);
                    s->ChainDeviceLinked();
                }),
        false);
}

void UI_TitleScreenLogin::ChainDeviceLinked() {
    eng::Ref<UI_TitleScreenLogin> self(this);
    // The download's result is ignored, so the chain moves on whatever it reports.
    PlayFabHelper::StartDownloadCombinedInfo_Timed(
        true, Guarded(self, [](UI_TitleScreenLogin* s, const KXPlayFabWriteResult&) { s->ChainDownloaded(); }));
}

void UI_TitleScreenLogin::ChainDownloaded() {
    GameVars::LogFTUE(FTUE_step::LOGIN_CONTINUE);
    // A reference, so setting the gift flag below changes the save state itself.
    auto& progress = GameVars::saveState.progress;
    const UI_LoginAddFacebook* panel = addFacebookItem.Get();
    // The gift is for a link: a social login kept on another account (No on the move) earns none.
    if (!PlayFabHelper::IsFacebookReady() || !PlayFabHelper::facebookIsLinked || progress.facebookGiftHasBeenGiven ||
        !panel || !panel->rewardItem) {
        // Players without a gift skip ahead here; the others arrive at the same step from the save
        // callback, so each run passes through it by one route.
        ChainGiftDone();
        return;
    }
    eng::Log::Info("awarding FB reward");
    InventorySys::AwardInventoryItem(*panel->rewardItem, true, nullptr);
    // Set before both saves so that each carries it. Without the flag, each later Continue by a
    // linked player would award the item again.
    progress.facebookGiftHasBeenGiven = true;
    GameVars::LocalSave();
    eng::Ref<UI_TitleScreenLogin> self(this);
    GameVars::LocalThenRemoteSave(Guarded(self, [](UI_TitleScreenLogin* s) { s->ChainGiftDone(); }));
}

void UI_TitleScreenLogin::ChainGiftDone() {
    eng::Ref<UI_TitleScreenLogin> self(this);
    PlayFabHelper::GetActiveGameEvent_Timed(Guarded(self, [](UI_TitleScreenLogin* s) { s->ChainGameEventDone(); }));
}

void UI_TitleScreenLogin::ChainGameEventDone() {
    // The event definition is read only when an event exists; the chain continues either way and
    // does not wait for the images.
    if (GameEventSys::IsGameEventExisting())
        GameEventHelper::LoadGameEventImages(GameEventSys::GetGameEvent().gameEventDef);
    eng::Ref<UI_TitleScreenLogin> self(this);
    PlayFabHelper::DownloadUserInventoryAndCache_Timed(
        Guarded(self, [](UI_TitleScreenLogin* s) { s->ChainInventoryDone(); }), false);
}

void UI_TitleScreenLogin::ChainInventoryDone() {
    // Comes after the inventory reply, so the store hears of the login only once that step has
    // finished.
    IAP::Inst()->NotifyBeenLoggedIn();
    GoToFirstScreen2();
}

void UI_TitleScreenLogin::GoToFirstScreen2() {
    // This request and those below are started without waiting for an answer, so their results may
    // arrive after the next screen has opened.
    PlayFabHelper::ExecuteCloudScript(SystemConsts::playfabcloudscript_Client_InitializeStats, eng::json::Tree(),
                                      nullptr, nullptr);
    PlayFabHelper::FetchFriendsList(nullptr);
    PlayFabHelper::DownloadServerTime_Timed();
    PlayFabHelper::SetABTestValue(nullptr);
    PlayFabHelper::DownloadPlayerSegments_Timed();
    auto& state = GameVars::saveState;
    // Volumes, resolution and frame rate are applied at the end of the chain, after the download
    // step, rather than from whatever was in memory at Start.
    KXUtils::SetMixerVolumes();
    GameVars::SetResolution(state.settings.qualityLevel);
    GameVars::SetFullFrameRate(state.settings.fullFrameRate);
    // Ends the ban set in Start. A chain that stops early never gets here, so saving on pause then
    // remains off.
    AutoSaver::SetCanSaveDataOnApplicationPause(true);
    state.systemInfo.graphicsDeviceType = svc::device::Device::Current().Info().graphicsDeviceType;
    PlayFabCustomEvent_login().Send();
    PlayFabCustomEvent_session_start().Send();
    // The saved flag selects the ordinary hub for returning players and the first-time hub for
    // those who have not been shown it.
    GlobalUIController::StartScreen(
        state.progress.firstTimeHubBeenShown ? SystemConsts::scene_mainhub : SystemConsts::scene_mainhub_first_time,
        true);
}
