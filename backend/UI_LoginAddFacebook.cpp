/*
 * Connects a Facebook login to the player's account through a chain of callbacks. If no account
 * owns the login, it is linked to the current one; if another does, the player chooses between
 * staying on A (previousAccountID) and moving this device to B (existingAccountID). The steps
 * share one login service, whose OnLoginSuccess and OnPlayFabError are replaced before each login,
 * so two flows must not overlap; working_ guards against that. The steps of the move depend on
 * which account the session is logged in as, so their order matters.
 */
#include "backend/UI_LoginAddFacebook.h"

#include "backend/KXPlayFabWriteResult.h"
#include "backend/PlayFabCustomEvent_account_transferred.h"
#include "backend/PlayFabCustomEvent_facebook_login_help.h"
#include "backend/PlayFabCustomEvent_link_clicked.h"
#include "backend/PlayFabHelper.h"
#include "backend/PlayFabLoginService.h"
#include "backend/SystemConsts.h"
#include "backend/UI_TitleScreenLogin.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/services/social/SocialNetwork.h"

namespace ss = svc::social;
namespace sb = svc::backend;

namespace {

template <class Fn>
auto Guarded(eng::Ref<UI_LoginAddFacebook> self, Fn fn) {
    // The wrapped fn runs only while the object still exists and receives it as its first
    // argument. The open parameter list lets one wrapper fit callbacks of different signatures; fn
    // has to accept the arguments that the callback brings.
    return [self, fn](auto&&... args) {
        if (auto* s = self.Get()) fn(s, args...);
    };
}

// True only for a completed request whose result is a JSON object, so callers can use find on it
// straight away. A result of another shape gives false without a log line.
bool Answered(const ss::GraphResult& r, const char* what) {
    if (r.cancelled || !r.error.empty()) {
        eng::Log::Info(std::string("Graph ") + what + " request ended: " + (r.cancelled ? "cancelled" : r.error));
        return false;
    }
    return r.result.is_object();
}

// The picture address and then the name from the social graph, each written to the backend; done
// once both writes reported, failed as soon as a request fails or its answer does not read.
void RefreshFromGraph(std::function<void()> done, std::function<void()> failed) {
    auto fail = [failed] {
        if (failed) failed();
    };
    // Passed as the callback of the avatar write, so the name is requested only after that write
    // has reported.
    auto getName = [done, fail] {
        ss::SocialNetwork::Current().Graph(
            UI_LoginAddFacebook::kNameQuery, ss::HttpMethod::Get, [done, fail](const ss::GraphResult& r) {
                if (!Answered(r, "name")) return fail();
                const auto name = r.result.find("name");
                // No name in the answer: keep the one the account has.
                if (name == r.result.end() || !name->is_string() || name->get<std::string>().empty()) {
                    eng::Log::Info("Graph name request answered without a name");
                    return fail();
                }
                PlayFabHelper::WriteDisplayNameToPlayfab(name->get<std::string>(), done, true);
            });
    };
    ss::SocialNetwork::Current().Graph(
        UI_LoginAddFacebook::kPictureQuery, ss::HttpMethod::Get, [getName, fail](const ss::GraphResult& r) {
            // end() stands for a failed request as well as for an answer without data, so the next
            // test covers both.
            const auto data = Answered(r, "picture") ? r.result.find("data") : r.result.end();
            if (data == r.result.end() || !data->is_object()) return fail();
            const auto url = data->find("url");
            // An answer without an address doesn't stop the refresh: the empty string is passed on
            // and the name request still follows.
            const std::string address = url != data->end() && url->is_string() ? url->get<std::string>() : "";
            PlayFabHelper::SetAvatarURLAndUpdateServer(address, getName);
        });
}

PlayFabLoginService& Service() { return GameVars::loginService; }

constexpr const char* kNotTheSameAccount = "The login now belongs to another account. Please try again.";

}  // namespace

// The same callback serves both outcomes, so the caller learns that the refresh has ended but not
// whether it worked.
void UI_LoginAddFacebook::GetFacebookIconUrl(std::function<void()> callback) { RefreshFromGraph(callback, callback); }

void UI_LoginAddFacebook::SetActive(const eng::Ref<eng::GameObject>& go, bool active) {
    if (auto* g = go.Get()) g->SetActive(active);
}

void UI_LoginAddFacebook::InitFromController(UI_TitleScreenLogin* login) {
    titleScreen = login;
    // The image stays off until Update finds the reward's prefab registered and has it drawn, so
    // no blank picture shows before that.
    if (auto* image = rawImage.Get()) image->SetEnabled(false);
    SetActive(linkErrorGO, false);
    SetActive(linkAccountGO, false);
    eng::Ref<UI_LoginAddFacebook> self(this);
    // Skips a button that isn't set and turns a member function into a guarded callback, so a
    // click after this object is gone does nothing.
    auto bind = [&](const eng::Ref<Buttoner>& b, void (UI_LoginAddFacebook::*method)()) {
        if (auto* button = b.Get())
            button->clickedCallback = Guarded(self, [method](UI_LoginAddFacebook* s) { (s->*method)(); });
    };
    bind(buttoner_SupportPage, &UI_LoginAddFacebook::SupportPressed);
    bind(buttonLinkAccountYes, &UI_LoginAddFacebook::LinkAccountYesPressed);
    bind(buttonLinkAccountNo, &UI_LoginAddFacebook::LinkAccountNoPressed);
    bind(buttonAddFacebook, &UI_LoginAddFacebook::AddFacebookButtonClicked);
}

void UI_LoginAddFacebook::Update() {
    if (!rewardItem || !rawImage || !eng::PrefabRegistry::Has(rewardItem->threeDeePrefab)) return;
    UpdateGenerated3DPrefab(0, eng::PrefabRegistry::Get(rewardItem->threeDeePrefab), rawImage.Get(), nullptr);
    rawImage->SetEnabled(true);
}

// Sets all three states on each call, so a button from the previous step can't stay behind: login
// and cont go to the title screen, choice to the Yes and No panel here.
void UI_LoginAddFacebook::ShowButtons(bool login, bool cont, bool choice) {
    if (auto* t = titleScreen.Get()) t->ShowButtons(login, true, cont);
    SetActive(linkAccountGO, choice);
}

void UI_LoginAddFacebook::ShowSpinner(bool show) {
    if (auto* t = titleScreen.Get()) t->ShowSpinner(show);
}

// Ends a flow that failed: working_ is released so that the buttons respond again, and Continue is
// shown. The choice returns only if the caller asks for it and B is known, since Yes needs
// existingAccountID.
void UI_LoginAddFacebook::FacebookLinkError(const std::string& text, bool offerChoice) {
    working_ = false;
    ShowSpinner(false);
    ShowButtons(false, true, offerChoice && !existingAccountID.empty());
    SetActive(linkErrorGO, true);
    if (auto* t = linkErrorInfoText.Get()) t->text = text;
}

// ---- Connect ----

void UI_LoginAddFacebook::AddFacebookButtonClicked() {
    // Connect stays on screen while its login runs; a second flow beside it would race the first.
    if (working_) return;
    working_ = true;
    GameVars::LogFTUE(FTUE_step::FB_CLICKED);
    SetActive(linkErrorGO, false);
    ShowSpinner(true);
    ShowButtons(false, false, false);
    // If the social side is ready already, both its start-up and its login dialog are skipped and
    // the present access token is used.
    if (PlayFabHelper::IsFacebookReady()) {
        LogInSocialAndBackend();
        return;
    }
    eng::Ref<UI_LoginAddFacebook> self(this);
    ss::SocialNetwork::Current().Init(
        Guarded(self,
                [](UI_LoginAddFacebook* s) {
                    eng::Ref<UI_LoginAddFacebook> me(s);
                    // The login result isn't looked at here: LogInSocialAndBackend goes by the
                    // access token, and a login that leaves no token ends there with an error.
                    ss::SocialNetwork::Current().LogInWithReadPermissions(
                        PlayFabHelper::GetFacebookLoginStrings(),
                        Guarded(me, [](UI_LoginAddFacebook* p, const ss::LoginResult&) {
                            GameVars::LogFTUE(FTUE_step::FB_SUCCESS);
                            p->LogInSocialAndBackend();
                        }));
                }),
        Guarded(self, [](UI_LoginAddFacebook* s, bool) { s->FacebookLinkError("Facebook Init ERROR"); }));
}

// Uses the backend login as a test of who owns the Facebook login: success means that some account
// has it and leads to FBAccountExistsWithNewUser, while AccountNotFound means that none has and
// leads to a first link.
void UI_LoginAddFacebook::LogInSocialAndBackend() {
    const auto token = ss::SocialNetwork::Current().CurrentAccessToken();
    if (!token || token->tokenString.empty()) {
        FacebookLinkError("AddFacebookButtonClicked_FbLoggedIn AccessToken.CurrentAccessToken == null", false);
        return;
    }
    if (!PlayFabHelper::IsFacebookReady()) {
        // The service would send nothing and answer nobody: say so rather than spin for ever.
        FacebookLinkError("Facebook Init ERROR", false);
        return;
    }
    eng::Ref<UI_LoginAddFacebook> self(this);
    auto& service = Service();
    // Kept in the service because later steps read it again: DoLinkFB_FirstTime to link, and
    // MoveLogInSocially to log in to B.
    service.authTicket = token->tokenString;
    service.OnLoginSuccess =
        Guarded(self, [](UI_LoginAddFacebook* s, const sb::LoginResult& r) { s->FBAccountExistsWithNewUser(r); });
    service.OnPlayFabError =
        Guarded(self, [](UI_LoginAddFacebook* s, const sb::Error& e) { s->OnSocialLoginError(e); });
    service.LogInWithFacebook(false);
}

void UI_LoginAddFacebook::OnSocialLoginError(const sb::Error& error) {
    // Only "no account has this login" means a first link; a lost connection or any other refusal
    // says nothing about who owns it, so nothing is written.
    if (error.error == sb::ErrorCode::AccountNotFound) {
        DoLinkFB_FirstTime();
        return;
    }
    PlayFabHelper::CheckError(error);
    FacebookLinkError(error.errorMessage, false);
}

void UI_LoginAddFacebook::DoLinkFB_FirstTime() {
    eng::Ref<UI_LoginAddFacebook> self(this);
    Service().LinkFacebook(
        Service().authTicket, Guarded(self, [](UI_LoginAddFacebook* s, const sb::EmptyResult*, const sb::Error*) {
            s->ShowSpinner(true);
            s->ShowButtons(false, true, false);
            eng::Ref<UI_LoginAddFacebook> me(s);
            // A graph failure ends the flow here: the spinner stays, Continue goes on.
            RefreshFromGraph(Guarded(me, [](UI_LoginAddFacebook* p) { p->GetPlayerProfileAndContinue(); }),
                             Guarded(me, [](UI_LoginAddFacebook* p) { p->working_ = false; }));
        }));
}

// The common end of a first link, of a login that was this account's already and of a completed
// move. working_ is released before the profile is read. Success and failure both bring Continue
// back and stop the spinner, but only success refreshes the title screen's login display.
void UI_LoginAddFacebook::GetPlayerProfileAndContinue() {
    working_ = false;
    if (!titleScreen) return;
    eng::Ref<UI_LoginAddFacebook> self(this);
    Service().GetPlayerProfile(Guarded(self,
                                       [](UI_LoginAddFacebook* s, const sb::GetPlayerProfileResult&) {
                                           if (auto* t = s->titleScreen.Get()) t->SetLoginStuff();
                                           s->ShowButtons(false, true, false);
                                           s->ShowSpinner(false);
                                       }),
                               Guarded(self, [](UI_LoginAddFacebook* s) {
                                   s->ShowButtons(false, true, false);
                                   s->ShowSpinner(false);
                               }));
}

// ---- The choice ----

std::optional<std::string> UI_LoginAddFacebook::AccountInfoText(const std::string& saveStateJson) {
    // No value, for an empty or unreadable save, tells the caller to leave its text alone instead
    // of showing an account with zeros.
    if (saveStateJson.empty()) return std::nullopt;
    SaveState_GameVars saved;
    if (!saved.FromJson(saveStateJson)) return std::nullopt;
    // A currency missing from the save counts as 0; if one is listed twice, the first entry is
    // used.
    auto balance = [&saved](CurrencyType type) {
        for (const auto& item : saved.currency.list)
            if (item.currencyType == type) return item.amt;
        return 0;
    };
    return "Games Played: " + std::to_string(saved.progress.numGamesPlayed) +
           "\nTokens: " + std::to_string(balance(CurrencyType::BingoTokens)) +
           "\nCoins: " + std::to_string(balance(CurrencyType::Coins));
}

std::optional<std::pair<std::string, FacebookLoginLinkedAccountType>> UI_LoginAddFacebook::OtherIdentity(
    const sb::UserAccountInfo& info) {
    using T = FacebookLoginLinkedAccountType;
    // The order decides when an account has several identities: custom id, then Android, then iOS.
    // An account with a custom id and an Android device gives the custom id, and this one identity
    // is what the move logs in with and unlinks. Entries with an empty id are passed over.
    if (info.CustomIdInfo && !info.CustomIdInfo->CustomId.empty())
        return std::pair{info.CustomIdInfo->CustomId, T::Custom};
    if (info.AndroidDeviceInfo && !info.AndroidDeviceInfo->AndroidDeviceId.empty())
        return std::pair{info.AndroidDeviceInfo->AndroidDeviceId, T::Android};
    if (info.IosDeviceInfo && !info.IosDeviceInfo->IosDeviceId.empty())
        return std::pair{info.IosDeviceInfo->IosDeviceId, T::iOS};
    return std::nullopt;
}

// Reads the saved game of either account by its id and writes a summary into the given text. If
// the request fails, or the save is missing or unreadable, the text stays as it was. The text is
// held by a Ref because the screen may close before the reply.
void UI_LoginAddFacebook::LoadAccountInfoForChoice(const std::string& playFabId, eng::Ref<eng::Text> into) {
    sb::GetUserDataRequest request;
    request.PlayFabId = playFabId;
    request.Keys = {SystemConsts::playfab_key_playerdata_savestate};
    PlayFabHelper::Client().GetUserData(
        request,
        [into](const sb::GetUserDataResult& result) {
            const auto it = result.Data.find(SystemConsts::playfab_key_playerdata_savestate);
            if (it == result.Data.end()) return;
            const auto text = AccountInfoText(it->second.Value);
            if (!text) {
                if (!it->second.Value.empty()) eng::Log::Info("LoadAccountInfoForChoice: the saved game does not read");
                return;
            }
            if (auto* t = into.Get()) t->text = *text;
        },
        [](const sb::Error& error) { eng::Log::Info("LoadAccountInfoForChoice Error " + error.errorMessage); });
}

void UI_LoginAddFacebook::FBAccountExistsWithNewUser(const sb::LoginResult& result) {
    // The session is B's at this point, but currentLoggedInPlayFabID has not been moved on yet and
    // still names A; this comparison needs the old value.
    const std::string a = PlayFabHelper::currentLoggedInPlayFabID;
    const std::string b = result.PlayFabId;
    if (b == a) {
        // The login is this account's already (a link whose refresh failed): nothing to choose,
        // and a "move" to itself would rename it and strip this device's login.
        GetPlayerProfileAndContinue();
        return;
    }
    // A's summary goes beside No and B's beside Yes, so the player can compare the two games
    // before choosing.
    LoadAccountInfoForChoice(a, accountInfoTextNo);
    LoadAccountInfoForChoice(b, accountInfoTextYes);
    const sb::UserAccountInfo* info = result.InfoResultPayload && result.InfoResultPayload->AccountInfo
                                          ? &*result.InfoResultPayload->AccountInfo
                                          : nullptr;
    if (!info) {
        FacebookLinkError("", false);
    } else if (auto other = OtherIdentity(*info)) {
        existingAccountCustomID = other->first;
        existingAccountType = other->second;
    } else {
        existingAccountType = FacebookLoginLinkedAccountType::None;
    }
    previousAccountID = a;
    existingAccountID = b;

    // Back to A for the choice: No goes on with it.
    ShowSpinner(true);
    eng::Ref<UI_LoginAddFacebook> self(this);
    auto& service = Service();
    service.OnLoginSuccess = Guarded(self, [](UI_LoginAddFacebook* s, const sb::LoginResult& r) {
        PlayFabHelper::currentLoggedInPlayFabID = r.PlayFabId;
        eng::Ref<UI_LoginAddFacebook> me(s);
        // The open parameter list lets this serve as both the success and the failure handler, so
        // the choice appears even if A's profile can't be read.
        auto shown = Guarded(me, [](UI_LoginAddFacebook* p, auto&&...) {
            p->working_ = false;
            p->ShowSpinner(false);
            p->ShowButtons(false, false, true);
        });
        Service().GetPlayerProfile(shown, shown);
    });
    service.OnPlayFabError = Guarded(self, [](UI_LoginAddFacebook* s, const sb::Error&) {
        s->working_ = false;
        s->ShowSpinner(false);
        s->ShowButtons(false, false, false);
    });
    service.LogInWithDeviceID(false, "");
}

// The session went back to A before the choice was shown, so staying needs nothing undone.
void UI_LoginAddFacebook::LinkAccountNoPressed() {
    ShowSpinner(false);
    ShowButtons(false, true, false);
}

// ---- The move to B ----

void UI_LoginAddFacebook::LinkAccountYesPressed() {
    // Turns away a second press while a move runs, and a press when no other account has been
    // found.
    if (working_ || existingAccountID.empty()) return;
    working_ = true;
    SetActive(linkErrorGO, false);
    ShowSpinner(true);
    ShowButtons(false, false, false);
    // Awaited: a resend of this write after a lost reply must still go out as A, not as B.
    MovedAccountInfoOnOldAccount moved{previousAccountID, existingAccountID};
    eng::Ref<UI_LoginAddFacebook> self(this);
    PlayFabHelper::StartWritePlayerSingleInfo(
        kMovedFromKey, eng::json::ToJson(moved),
        Guarded(self, [](UI_LoginAddFacebook* s, const KXPlayFabWriteResult&) { s->MoveRenameA(); }));
}

// Runs while the session is still A's, so the prefix marks the account being left. MoveLogInToB
// waits for the write to report, because a name written after that login would land on B.
void UI_LoginAddFacebook::MoveRenameA() {
    eng::Ref<UI_LoginAddFacebook> self(this);
    PlayFabHelper::WriteDisplayNameToPlayfab(kRenamePrefix + PlayFabHelper::displayName,
                                             Guarded(self, [](UI_LoginAddFacebook* s) { s->MoveLogInToB(); }), false);
}

// Logs in to B by the identity that OtherIdentity found, so that this identity can be unlinked
// from within B's session.
void UI_LoginAddFacebook::MoveLogInToB() {
    eng::Ref<UI_LoginAddFacebook> self(this);
    auto& service = Service();
    service.OnLoginSuccess = Guarded(self, [](UI_LoginAddFacebook* s, const sb::LoginResult& r) {
        // The other login may have moved on since the choice: never strip a stranger's login.
        if (r.PlayFabId != s->existingAccountID) return s->MoveFailed(kNotTheSameAccount);
        s->MoveUnlinkOtherIdentity();
    });
    service.OnPlayFabError =
        Guarded(self, [](UI_LoginAddFacebook* s, const sb::Error& e) { s->MoveFailed(e.errorMessage); });
    // A false result skips the unlink step and goes straight to the Facebook login.
    if (!service.LogInTest(existingAccountCustomID, existingAccountType)) MoveLogInSocially();
}

// Takes from B the identity it was just reached by. B can still be reached through its Facebook
// login, which the next step uses; on an error the move stops and the session returns to A.
void UI_LoginAddFacebook::MoveUnlinkOtherIdentity() {
    eng::Ref<UI_LoginAddFacebook> self(this);
    Service().UnlinkAccount(
        Guarded(self, [](UI_LoginAddFacebook* s) { s->MoveLogInSocially(); }),
        Guarded(self, [](UI_LoginAddFacebook* s, const sb::Error& e) { s->MoveFailed(e.errorMessage); }),
        existingAccountCustomID, existingAccountType);
}

// Reached after the unlink, or directly when there was no login by another identity. It relies on
// the ticket stored when connecting; without a ticket or a ready social side no login is tried,
// and the move fails with a message instead of waiting for an answer.
void UI_LoginAddFacebook::MoveLogInSocially() {
    auto& service = Service();
    if (!PlayFabHelper::IsFacebookReady() || service.authTicket.empty()) {
        MoveFailed("Facebook Init ERROR");
        return;
    }
    eng::Ref<UI_LoginAddFacebook> self(this);
    service.OnLoginSuccess = Guarded(self, [](UI_LoginAddFacebook* s, const sb::LoginResult& r) {
        // This device goes only to the account the player chose.
        if (r.PlayFabId != s->existingAccountID) return s->MoveFailed(kNotTheSameAccount);
        // Moved on here and not in MoveLogInToB: that login serves only to unlink, while this one
        // has confirmed that the Facebook login still leads to the chosen account.
        PlayFabHelper::currentLoggedInPlayFabID = r.PlayFabId;
        s->MoveLinkThisDevice();
    });
    service.OnPlayFabError =
        Guarded(self, [](UI_LoginAddFacebook* s, const sb::Error& e) { s->MoveFailed(e.errorMessage); });
    service.LogInWithFacebook(false);
}

// The last step that can end in MoveFailed. The device is linked only now because MoveFailed gets
// back to A through the device login, which has to lead to A until the rest of the move has
// worked.
void UI_LoginAddFacebook::MoveLinkThisDevice() {
    eng::Ref<UI_LoginAddFacebook> self(this);
    Service().LinkDeviceToAccount(
        Guarded(self, [](UI_LoginAddFacebook* s) { s->MoveDone(); }),
        Guarded(self, [](UI_LoginAddFacebook* s, const sb::Error& e) { s->MoveFailed(e.errorMessage); }), true);
}

void UI_LoginAddFacebook::MoveDone() {
    PlayFabCustomEvent_account_transferred(previousAccountID, existingAccountID).Send();
    MovedAccountInfoToNewAccount moved{existingAccountID, previousAccountID, existingAccountCustomID,
                                       ToString(existingAccountType)};
    // The counterpart on B of the record that LinkAccountYesPressed left on A. It isn't awaited,
    // since the session stays with B and a resend would still reach the right account.
    PlayFabHelper::StartWritePlayerSingleInfo(kMovedToKey, eng::json::ToJson(moved), nullptr);
    GetPlayerProfileAndContinue();
}

void UI_LoginAddFacebook::MoveFailed(const std::string& message) {
    // The session may be B's by now: back to A first, so that another Yes writes on A again and
    // Continue never goes on with B half moved. If even that fails, no choice is offered.
    eng::Ref<UI_LoginAddFacebook> self(this);
    auto& service = Service();
    // The message is captured by copy, because the device login answers after the caller's string
    // may be gone. Both handlers show this first failure and not the outcome of the login back to
    // A; they differ in whether the choice is offered again.
    service.OnLoginSuccess = Guarded(self, [message](UI_LoginAddFacebook* s, const sb::LoginResult& r) {
        PlayFabHelper::currentLoggedInPlayFabID = r.PlayFabId;
        s->FacebookLinkError(message, true);
    });
    service.OnPlayFabError =
        Guarded(self, [message](UI_LoginAddFacebook* s, const sb::Error&) { s->FacebookLinkError(message, false); });
    service.LogInWithDeviceID(false, "");
}

void UI_LoginAddFacebook::SupportPressed() {
    eng::Application::OpenURL(SystemConsts::url_support);
    PlayFabCustomEvent_link_clicked(PlayFabCustomEvent_link_clicked_id::SUPPORT).Send();
    PlayFabCustomEvent_facebook_login_help(PlayFabHelper::displayName, PlayFabHelper::currentLoggedInPlayFabID).Send();
}
