/*
 * Plays through linking a social login on the title screen, against a local social network and the
 * test backend. Account A belongs to this device and B to the social login, and each is made
 * through its own client so that the screen's login is left alone. A test opens the title,
 * connects, answers Yes or No where both accounts exist, and then asks the backend who owns which
 * login. The accounts must exist before the title opens, because it logs in with the device id by
 * itself.
 */
#include "backend/UI_LoginAddFacebook.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameContent.h"
#include "backend/SystemConsts.h"
#include "backend/UI_TitleScreenLogin.h"
#include "backend/scenes/TitleScreenContent.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "tests/support/StandInScreen.h"
#include "platform/engine/Scene.h"
#include "platform/services/device/Device.h"
#include "tests/backend/BackendGameTest.h"

namespace sb = svc::backend;
using Outcome = svc::social::LocalSocialNetwork::Outcome;

namespace {

class LoginAddFacebookTest : public SocialBackendGameTest {
protected:
    void SetUp() override {
        SocialBackendGameTest::SetUp();
        other.SetTransport(backend);
        other.SetTitleId(PlayFabHelper::Client().TitleId());
        // Templates and scenes have to be registered before a screen is opened. The two hubs are
        // there because Continue leaves the title, and the chain needs a scene to end in.
        tollymere::RegisterSharedTemplates();
        TitleScreenContent::RegisterScene();
        StandInScene::Register(StandInScene::kMainHub, true);
        StandInScene::Register(StandInScene::kFirstTimeHub, true);
        // Leaves the social network logged in. TwoAccounts uses the same token to give that login
        // to B.
        token = SocialLogIn();
    }
    UI_TitleScreenLogin* Login() { return eng::FindObjectOfType<UI_TitleScreenLogin>(); }
    // Needs the title screen to be open, as Login() gives null without it. ContinueShown checks
    // for that and can be called at any time.
    UI_LoginAddFacebook* Panel() { return Login()->addFacebookItem.Get(); }
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }
    bool ContinueShown() {
        auto* l = Login();
        return l && l->buttonContinue && l->buttonContinue->gameObject()->activeInHierarchy();
    }
    bool ChoiceShown() { return Shown(Panel()->linkAccountGO); }
    bool ErrorShown() { return Shown(Panel()->linkErrorGO); }

    // An account through its own client, with a name and a saved game.
    std::string MakeAccount(sb::Client& client, const std::string& androidId, const std::string& name, int games,
                            int coins) {
        client.SetTransport(backend);
        client.SetTitleId(PlayFabHelper::Client().TitleId());
        sb::LoginWithAndroidDeviceIDRequest r;
        r.AndroidDeviceId = androidId;
        r.CreateAccount = true;
        std::string id;
        client.LoginWithAndroidDeviceID(
            r, [&id](const sb::LoginResult& res) { id = res.PlayFabId; }, nullptr);
        Settle();
        client.UpdateUserTitleDisplayName({name}, nullptr, nullptr);
        Settle();
        SaveState_GameVars saved;
        saved.progress.numGamesPlayed = games;
        // Tokens are ten times the games, so 12 games give 120 tokens. The three numbers in a
        // choice text then differ, and a mix-up between them would show.
        saved.currency.list = {{CurrencyType::Coins, coins}, {CurrencyType::BingoTokens, games * 10}};
        SetSaveStateOnBackend(id, saved.ToJson());
        return id;
    }
    // B owns the social login (with an Android id unless facebookOnly); this device is on A.
    void TwoAccounts(bool facebookOnly = false) {
        b = MakeAccount(other, "device-of-b", "Bea", 12, 900);
        sb::LinkFacebookAccountRequest link;
        link.AccessToken = token;
        other.LinkFacebookAccount(link, nullptr, nullptr);
        Settle();
        // The Android id is taken off only after the social login is linked, so B is never without
        // a login.
        if (facebookOnly) {
            other.UnlinkAndroidDeviceID({"device-of-b"}, nullptr, nullptr);
            Settle();
        }
        // Made with this device's own id, so the title screen's login finds A and does not create
        // a new account.
        a = MakeAccount(mine, svc::device::Device::Current().DeviceId(), "Marigold", 3, 250);
    }
    bool OpenTitleAndWaitForContinue() {
        if (!OpenScreen(SystemConsts::scene_title)) return false;
        RunFrames(1);  // the screen's Start
        return RunUntil(
            [&] { return ContinueShown() && Shown(Login()->loggedInPanelGO) && !Shown(Login()->loadingGO); });
    }
    std::string DisplayName(const std::string& player) {
        // The "?" stays if the request fails or brings no profile, which tells that apart from an
        // empty name. The request goes through the client "mine", so MakeAccount must have logged
        // it in before.
        std::string name = "?";
        sb::GetPlayerProfileRequest r;
        r.PlayFabId = player;
        mine.GetPlayerProfile(
            r,
            [&name](const sb::GetPlayerProfileResult& res) {
                if (res.PlayerProfile) name = res.PlayerProfile->DisplayName;
            },
            nullptr);
        Settle();
        return name;
    }
    // Asks the backend itself and not the screen, and gives no value when the device id belongs to
    // nobody.
    std::optional<std::string> DeviceOwner() {
        return backend->PlayerForLogin(sb::LoginIdentityProvider::AndroidDevice,
                                       svc::device::Device::Current().DeviceId());
    }
    void Connect() {
        Panel()->AddFacebookButtonClicked();
        // Three endings are possible: the choice, an error, or a finished link with Continue back.
        // The last also needs Working() to be false, since Continue can still be up from before
        // the press. A timeout is not reported here, so callers have to check which ending they
        // got.
        RunUntil([&] { return ChoiceShown() || ErrorShown() || (ContinueShown() && !Panel()->Working()); }, 60);
        Settle();
    }

    std::string token, a, b;
    sb::Client other, mine;
};

TEST_F(LoginAddFacebookTest, ALoginNobodyOwnsIsLinkedAndNamedFromTheSocialGraph) {
    a = MakeAccount(mine, svc::device::Device::Current().DeviceId(), "Marigold", 3, 250);
    services.social->profile.pictureUrl = "https://pictures.example/me.png";
    ASSERT_TRUE(OpenTitleAndWaitForContinue());
    Connect();
    // The name is fetched and written after the link itself, so the label is waited for and not
    // read at once.
    ASSERT_TRUE(RunUntil([&] { return Login()->loggedIn_displayName->text == "Local Player"; }));
    EXPECT_EQ(backend->PlayerForLogin(sb::LoginIdentityProvider::Facebook, services.social->profile.id), a);
    const auto& asked = services.social->GraphQueries();
    EXPECT_NE(std::find(asked.begin(), asked.end(), UI_LoginAddFacebook::kPictureQuery), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), UI_LoginAddFacebook::kNameQuery), asked.end());
    EXPECT_EQ(DisplayName(a), "Local Player");
    EXPECT_EQ(PlayFabHelper::avatarURL, "https://pictures.example/me.png");
    EXPECT_TRUE(PlayFabHelper::facebookIsLinked);
    EXPECT_TRUE(ContinueShown());
    EXPECT_FALSE(Shown(Login()->addFacebookHolderGO)) << "a linked account is offered no link";
}

TEST_F(LoginAddFacebookTest, YesMovesThisDeviceToTheAccountOwningTheLogin) {
    TwoAccounts();
    ASSERT_TRUE(OpenTitleAndWaitForContinue());
    Connect();
    ASSERT_TRUE(ChoiceShown());
    EXPECT_EQ(Panel()->accountInfoTextNo->text, "Games Played: 3\nTokens: 30\nCoins: 250");
    EXPECT_EQ(Panel()->accountInfoTextYes->text, "Games Played: 12\nTokens: 120\nCoins: 900");
    EXPECT_EQ(Panel()->existingAccountType, FacebookLoginLinkedAccountType::Android);
    EXPECT_EQ(Panel()->existingAccountCustomID, "device-of-b");
    EXPECT_EQ(PlayFabHelper::currentLoggedInPlayFabID, a) << "the choice is made logged in to A";
    EXPECT_FALSE(ContinueShown());

    Panel()->LinkAccountYesPressed();
    ASSERT_TRUE(RunUntil([&] { return ContinueShown() && !Panel()->Working(); }, 60));
    Settle();
    // Each account keeps a record that names the other. A's, under kMovedFromKey, holds the
    // account it moved to, and B's, under kMovedToKey, holds the account before it and the login
    // id that was taken off B.
    EXPECT_EQ(backend->PlayerData(a, UI_LoginAddFacebook::kMovedFromKey),
              "{\"accountID\":\"" + a + "\",\"accountMovedToID\":\"" + b + "\"}");
    EXPECT_EQ(backend->PlayerData(b, UI_LoginAddFacebook::kMovedToKey),
              "{\"accountID\":\"" + b + "\",\"previousAccountID\":\"" + a +
                  "\",\"existingAccountCustomID\":\"device-of-b\",\"existingAccountType\":\"Android\"}");
    // Only the account that is left behind gets the prefix.
    EXPECT_EQ(DisplayName(a), "TRANSF_Marigold");
    EXPECT_EQ(DisplayName(b), "Bea");
    // B gives up its old device id and takes this device's id in its place, so A no longer owns a
    // device login.
    EXPECT_FALSE(backend->PlayerForLogin(sb::LoginIdentityProvider::AndroidDevice, "device-of-b").has_value());
    EXPECT_EQ(DeviceOwner(), b);
    EXPECT_EQ(PlayFabHelper::currentLoggedInPlayFabID, b);
    EXPECT_EQ(Login()->loggedIn_displayName->text, "Bea");
    EXPECT_EQ(Login()->loggedIn_playfabID->text, b);
    // The social token went to the backend only: not to the log, not into the saved game.
    EXPECT_FALSE(eng::Log::Contains(token));
    EXPECT_EQ(GameVars::saveState.ToJson().find(token), std::string::npos);
}

TEST_F(LoginAddFacebookTest, ASocialOnlyAccountIsMovedToWithoutItsOtherLoginSteps) {
    TwoAccounts(true);
    ASSERT_TRUE(OpenTitleAndWaitForContinue());
    Connect();
    ASSERT_TRUE(ChoiceShown());
    // TwoAccounts(true) unlinked B's Android id, so there is no other login to take off before the
    // move.
    EXPECT_EQ(Panel()->existingAccountType, FacebookLoginLinkedAccountType::None);
    Panel()->LinkAccountYesPressed();
    ASSERT_TRUE(RunUntil([&] { return ContinueShown() && !Panel()->Working(); }, 60));
    Settle();
    EXPECT_EQ(DeviceOwner(), b);
    const auto moved = backend->PlayerData(b, UI_LoginAddFacebook::kMovedToKey);
    ASSERT_TRUE(moved.has_value());
    EXPECT_NE(moved->find("\"existingAccountType\":\"None\""), std::string::npos) << *moved;
}

TEST_F(LoginAddFacebookTest, NoGoesOnWithThisDevicesAccountAndEarnsNoGift) {
    TwoAccounts();
    ASSERT_TRUE(OpenTitleAndWaitForContinue());
    // A gift is set up although none is due. Without one the inventory would be empty in any case,
    // and the check at the end would prove nothing.
    InventoryItemDef gift;
    gift.isServerItem = true;
    gift.uniqueIDString = "chest.bronze";
    Panel()->rewardItem = gift;
    Connect();
    ASSERT_TRUE(ChoiceShown());
    Panel()->LinkAccountNoPressed();
    EXPECT_TRUE(ContinueShown());
    EXPECT_FALSE(ChoiceShown());
    Login()->OnContinueClicked();
    Login()->OnContinueClicked();  // a second press while the chain runs is ignored
    ASSERT_TRUE(RunUntil([&] { return eng::SceneManager::GetActiveScene()->name != SystemConsts::scene_title; }, 120));
    Settle();
    EXPECT_EQ(PlayFabHelper::currentLoggedInPlayFabID, a);
    EXPECT_EQ(DeviceOwner(), a);
    EXPECT_EQ(backend->PlayerForLogin(sb::LoginIdentityProvider::Facebook, services.social->profile.id), b);
    EXPECT_TRUE(backend->Inventory(a).empty()) << "no gift for a login that stays on B";
    EXPECT_FALSE(GameVars::saveState.progress.facebookGiftHasBeenGiven);
}

TEST_F(LoginAddFacebookTest, AnAccountWithoutASavedGameLeavesItsChoiceTextAsAuthored) {
    TwoAccounts();
    backend->SetPlayerData(b, SystemConsts::playfab_key_playerdata_savestate, "", sb::UserDataPermission::Public);
    ASSERT_TRUE(OpenTitleAndWaitForContinue());
    // Read before Connect, because the texts are filled when the choice comes up.
    const std::string authored = Panel()->accountInfoTextYes->text;
    Connect();
    ASSERT_TRUE(ChoiceShown());
    EXPECT_EQ(Panel()->accountInfoTextYes->text, authored);
    EXPECT_EQ(Panel()->accountInfoTextNo->text, "Games Played: 3\nTokens: 30\nCoins: 250");
}

TEST_F(LoginAddFacebookTest, ALostConnectionOnTheSocialLoginChangesNothing) {
    TwoAccounts();
    ASSERT_TRUE(OpenTitleAndWaitForContinue());
    // Injected once the title is up. The title logs in with the device id, so the fault meets the
    // social login made by Connect.
    backend->InjectFault("LoginWithFacebook", Fault::ConnectionLost());
    Connect();
    EXPECT_TRUE(ErrorShown());
    EXPECT_FALSE(ChoiceShown());
    EXPECT_TRUE(ContinueShown());
    EXPECT_EQ(DisplayName(a), "Marigold");
    // A lost reply does not say that nobody owns the login. Treating it so would go on to link the
    // login to A.
    EXPECT_EQ(backend->PlayerForLogin(sb::LoginIdentityProvider::Facebook, services.social->profile.id), b);
    EXPECT_TRUE(services.social->GraphQueries().empty()) << "nothing is taken from the graph for no link";
}

TEST_F(LoginAddFacebookTest, ALostReplyOfTheMovedFromRecordIsResentAsThisDevicesAccount) {
    TwoAccounts();
    ASSERT_TRUE(OpenTitleAndWaitForContinue());
    Connect();
    ASSERT_TRUE(ChoiceShown());
    // Set after the choice is shown, so it meets the first record the move writes, the one on A.
    // The long limit below leaves time for resending.
    backend->InjectFault("UpdateUserData", Fault::ConnectionLost());
    Panel()->LinkAccountYesPressed();
    ASSERT_TRUE(RunUntil([&] { return ContinueShown() && !Panel()->Working(); }, 600));
    Settle();
    EXPECT_TRUE(backend->PlayerData(a, UI_LoginAddFacebook::kMovedFromKey).has_value());
    // The move logs in as B later on. A record resent only then would be written to B, so it has
    // to go through while A is still logged in.
    EXPECT_FALSE(backend->PlayerData(b, UI_LoginAddFacebook::kMovedFromKey).has_value());
    EXPECT_EQ(DeviceOwner(), b);
}

TEST_F(LoginAddFacebookTest, AFailedMoveReturnsToThisDevicesAccountSoYesAgainNeverRenamesTheOther) {
    TwoAccounts();
    ASSERT_TRUE(OpenTitleAndWaitForContinue());
    Connect();
    ASSERT_TRUE(ChoiceShown());
    // Connect has already used LoginWithFacebook to look at B, so a fault set at this point meets
    // the login made during the move.
    backend->InjectFault("LoginWithFacebook", Fault::Backend(sb::ErrorCode::InvalidFacebookToken, "token refused"));
    Panel()->LinkAccountYesPressed();
    ASSERT_TRUE(RunUntil([&] { return ErrorShown(); }, 60));
    Settle();
    EXPECT_EQ(Panel()->linkErrorInfoText->text, "token refused");
    EXPECT_TRUE(ChoiceShown()) << "the move can be tried again";
    EXPECT_EQ(PlayFabHelper::currentLoggedInPlayFabID, a);
    EXPECT_EQ(DeviceOwner(), a);

    // B's other login went with the failed move, so the second try stops earlier; it still acts on A.
    Panel()->LinkAccountYesPressed();
    // The first try's error can still be on screen, so the wait also asks for the work to have
    // ended.
    ASSERT_TRUE(RunUntil([&] { return ErrorShown() && !Panel()->Working(); }, 60));
    Settle();
    // There is one prefix although Yes was pressed twice, and B keeps its own name.
    EXPECT_EQ(DisplayName(a), "TRANSF_Marigold");
    EXPECT_EQ(DisplayName(b), "Bea");
    EXPECT_FALSE(backend->PlayerData(b, UI_LoginAddFacebook::kMovedFromKey).has_value());
    EXPECT_EQ(PlayFabHelper::currentLoggedInPlayFabID, a);
}

TEST_F(LoginAddFacebookTest, SocialClientFailuresShowTheirLinkErrors) {
    a = MakeAccount(mine, svc::device::Device::Current().DeviceId(), "Marigold", 3, 250);
    // SetUp left the social network logged in. It is logged out so that connecting has to ask for
    // a login and gets the scripted cancel.
    services.social->LogOut();
    ASSERT_TRUE(OpenTitleAndWaitForContinue());
    services.social->Script(svc::social::LocalSocialNetwork::kLogin, Outcome::Cancelled());
    Connect();
    EXPECT_EQ(Panel()->linkErrorInfoText->text,
              "AddFacebookButtonClicked_FbLoggedIn AccessToken.CurrentAccessToken == null");

    services.social->Script(svc::social::LocalSocialNetwork::kInit, Outcome::Hold());
    SocialBackendGameTest::services.social->LogOut();
    Panel()->AddFacebookButtonClicked();
    services.social->ReportGameShown(false);
    // The label still holds the first error, so the wait is for the new text and not just for an
    // error to be shown.
    ASSERT_TRUE(RunUntil([&] { return Panel()->linkErrorInfoText->text == "Facebook Init ERROR"; }));
    EXPECT_EQ(DisplayName(a), "Marigold");
}

TEST_F(LoginAddFacebookTest, ChoiceTextsReadOnlyWhatTheSavedGameHolds) {
    EXPECT_EQ(UI_LoginAddFacebook::AccountInfoText(""), std::nullopt);
    // Text that is not JSON gives no value, and the panel then keeps its authored text. An empty
    // object does read, and gives zeros.
    EXPECT_EQ(UI_LoginAddFacebook::AccountInfoText("not json"), std::nullopt);
    EXPECT_EQ(UI_LoginAddFacebook::AccountInfoText("{}"), "Games Played: 0\nTokens: 0\nCoins: 0");
    // A mistyped count keeps its default; names stay plain text.
    EXPECT_EQ(UI_LoginAddFacebook::AccountInfoText("{\"progress\":{\"numGamesPlayed\":\"many\"}}"),
              "Games Played: 0\nTokens: 0\nCoins: 0");
}

TEST_F(LoginAddFacebookTest, OtherIdentityPrefersCustomThenAndroidThenIos) {
    using T = FacebookLoginLinkedAccountType;
    // Logins are added from the least to the most preferred and none is removed. Each check
    // therefore shows the new one winning over those already there: the Android id over the iOS
    // one, then the custom id over both.
    sb::UserAccountInfo info;
    EXPECT_EQ(UI_LoginAddFacebook::OtherIdentity(info), std::nullopt);
    info.IosDeviceInfo = sb::UserIosDeviceInfo{"ios-1"};
    EXPECT_EQ(UI_LoginAddFacebook::OtherIdentity(info), (std::pair<std::string, T>{"ios-1", T::iOS}));
    info.AndroidDeviceInfo = sb::UserAndroidDeviceInfo{"and-1"};
    EXPECT_EQ(UI_LoginAddFacebook::OtherIdentity(info), (std::pair<std::string, T>{"and-1", T::Android}));
    info.CustomIdInfo = sb::UserCustomIdInfo{"custom-1"};
    EXPECT_EQ(UI_LoginAddFacebook::OtherIdentity(info), (std::pair<std::string, T>{"custom-1", T::Custom}));
}

TEST_F(LoginAddFacebookTest, AFreshLinkEarnsTheGiftOnceHoweverOftenContinueIsPressed) {
    a = MakeAccount(mine, svc::device::Device::Current().DeviceId(), "Marigold", 3, 250);
    ASSERT_TRUE(OpenTitleAndWaitForContinue());
    InventoryItemDef gift;
    gift.isServerItem = true;
    gift.uniqueIDString = "chest.bronze";
    Panel()->rewardItem = gift;
    Connect();
    ASSERT_TRUE(RunUntil([&] { return PlayFabHelper::facebookIsLinked && ContinueShown(); }));
    Login()->OnContinueClicked();
    // Three frames let the first press start its chain, so the second one arrives while it is
    // running.
    RunFrames(3);
    Login()->OnContinueClicked();
    ASSERT_TRUE(RunUntil([&] { return eng::SceneManager::GetActiveScene()->name != SystemConsts::scene_title; }, 120));
    Settle();
    int chests = 0;
    for (const auto& item : backend->Inventory(a)) chests += item.ItemId == "chest.bronze";
    EXPECT_EQ(chests, 1);
    // Counted in the log as well, so a second award would be noticed even if it left no second
    // chest.
    EXPECT_EQ(eng::Log::Count("awarding FB reward"), 1);
}

TEST_F(LoginAddFacebookTest, AnOtherLoginThatMovedOnSinceTheChoiceIsNotStripped) {
    TwoAccounts();
    ASSERT_TRUE(OpenTitleAndWaitForContinue());
    Connect();
    ASSERT_TRUE(ChoiceShown());
    // Meanwhile B's Android id went to a third account.
    sb::Client third;
    const std::string c = MakeAccount(third, "device-of-c", "Cas", 1, 10);
    sb::LinkAndroidDeviceIDRequest take;
    take.AndroidDeviceId = "device-of-b";
    // The id still belongs to B at this point, and ForceLink takes it over where a plain link
    // would be refused.
    take.ForceLink = true;
    third.LinkAndroidDeviceID(take, nullptr, nullptr);
    Settle();
    // The panel still remembers device-of-b from the choice. Unlinking on that memory alone would
    // take the id from the third account, so the move has to stop with an error, and this device
    // stays with A.
    Panel()->LinkAccountYesPressed();
    ASSERT_TRUE(RunUntil([&] { return ErrorShown() && !Panel()->Working(); }, 60));
    Settle();
    EXPECT_EQ(backend->PlayerForLogin(sb::LoginIdentityProvider::AndroidDevice, "device-of-b"), c);
    EXPECT_EQ(DeviceOwner(), a);
    EXPECT_EQ(PlayFabHelper::currentLoggedInPlayFabID, a);
}

TEST_F(LoginAddFacebookTest, AGraphAnswerThatDoesNotReadEndsTheFirstLinkWithContinueOffered) {
    a = MakeAccount(mine, svc::device::Device::Current().DeviceId(), "Marigold", 3, 250);
    ASSERT_TRUE(OpenTitleAndWaitForContinue());
    // A picture entry of the wrong type, an answer that is not JSON, and an address that is a
    // number. The first pass links the login to A, and the later ones connect again with a login A
    // already owns. Each has to end with Continue offered and the name untouched.
    for (const char* reply : {"{\"data\": \"not a picture\"}", "<html>", "{\"data\": {\"url\": 7}}"}) {
        SCOPED_TRACE(reply);
        services.social->Script("/me/picture", Outcome::Raw(reply));
        services.social->Script("/me", Outcome::Raw("{\"name\": [1, 2]}"));
        Connect();
        RunSeconds(1);
        Settle();
        EXPECT_TRUE(ContinueShown());
        EXPECT_EQ(DisplayName(a), "Marigold") << "no name read, none written";
        EXPECT_FALSE(Panel()->Working());
    }
    EXPECT_EQ(backend->PlayerForLogin(sb::LoginIdentityProvider::Facebook, services.social->profile.id), a);
}

}  // namespace
