/*
 * Drives the local backend through a client, as a game would, and checks both the answers and the
 * state left behind. Requests answer through a success and a failure callback, which Await turns
 * into an Answer holding a result or an error. Login state lives in the shared client, so a later
 * NewPlayer call changes who the following requests come from, and the order of logins is part of
 * a test's meaning. Tests about stores, seeds and options build their own LocalServer, because
 * those settings are given at construction. The store tests first make a good file, close it,
 * alter it and open it again.
 */
#include "tests/platform/BackendFixture.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/engine/Engine.h"
#include "platform/io/Files.h"
#include "platform/services/backend/Database.h"

using namespace svc::backend;
using json = nlohmann::json;

namespace {

// Asks for each part the combined tests read. Linked accounts are left out of the profile
// constraints, so a test that wants them has to switch them on itself.
GetPlayerCombinedInfoRequestParams Everything() {
    GetPlayerCombinedInfoRequestParams p;
    p.GetUserAccountInfo = p.GetUserInventory = p.GetUserVirtualCurrency = p.GetUserData = p.GetUserReadOnlyData =
        p.GetTitleData = p.GetPlayerStatistics = p.GetPlayerProfile = true;
    PlayerProfileViewConstraints show;
    show.ShowDisplayName = show.ShowTotalValueToDateInUsd = show.ShowValuesToDate = true;
    p.ProfileConstraints = show;
    return p;
}

}  // namespace

// Adds short forms of requests that several tests send. They return the whole Answer instead of
// asserting, so that a test can also expect a refusal.
class LocalServerTest : public BackendTest {
protected:
    // With no argument the fixture's client asks, otherwise the given one, which lets a test query
    // a second server. No player id is set, so the answer is about whoever that client is logged
    // in as.
    Answer<GetPlayerCombinedInfoResult> Combined(Client* on = nullptr) {
        Client& c = on ? *on : client();
        GetPlayerCombinedInfoRequest r;
        r.InfoRequestParameters = Everything();
        return Await<GetPlayerCombinedInfoResult>([&](auto ok, auto err) { c.GetPlayerCombinedInfo(r, ok, err); });
    }

    // Writes one key for the player the shared client is logged in as at that moment. Nothing here
    // names the player, so call it before logging in the next one.
    Answer<UpdateUserDataResult> WriteData(const std::string& key, const std::string& value,
                                           UserDataPermission permission) {
        UpdateUserDataRequest r;
        r.Data[key] = value;
        r.Permission = permission;
        return Await<UpdateUserDataResult>([&](auto ok, auto err) { client().UpdateUserData(r, ok, err); });
    }

    // Sends one statistic as the shared client's current player. The last field of the entry stays
    // unset.
    Answer<EmptyResult> WriteStatistic(const std::string& name, int value) {
        UpdatePlayerStatisticsRequest r;
        r.Statistics.push_back({name, value, std::nullopt});
        return Await<EmptyResult>([&](auto ok, auto err) { client().UpdatePlayerStatistics(r, ok, err); });
    }
};

// The same device id logs in three times: without permission to create, with it, and without it
// again. The account count goes from 0 to 1 and stays there.
TEST_F(LocalServerTest, DeviceLoginWithoutCreateFindsNoAccountOnAFreshBackend) {
    LoginWithAndroidDeviceIDRequest probe;
    probe.AndroidDeviceId = "android-1";
    auto a = Await<LoginResult>([&](auto ok, auto err) { client().LoginWithAndroidDeviceID(probe, ok, err); });
    ASSERT_TRUE(a.error);
    // Compared as a plain number, so giving the enum value another number fails here even if
    // client and server still agree with each other.
    EXPECT_EQ(static_cast<int>(a.error->error), 1001);
    EXPECT_NE(a.error->httpCode, 400);  // a refusal, not a lost connection
    // A refused probe must not leave a half-made account behind.
    EXPECT_EQ(backend->AccountCount(), 0);

    probe.CreateAccount = true;
    auto b = Await<LoginResult>([&](auto ok, auto err) { client().LoginWithAndroidDeviceID(probe, ok, err); });
    ASSERT_TRUE(b.result);
    EXPECT_TRUE(b.result->NewlyCreated);
    EXPECT_EQ(b.result->PlayFabId.size(), 16u);

    // Creation is switched off again, so a success can only come from finding the account made by
    // the second login.
    probe.CreateAccount = false;
    auto c = Await<LoginResult>([&](auto ok, auto err) { client().LoginWithAndroidDeviceID(probe, ok, err); });
    ASSERT_TRUE(c.result);
    EXPECT_FALSE(c.result->NewlyCreated);
    EXPECT_EQ(c.result->PlayFabId, b.result->PlayFabId);
    // The player id is stable across logins, but a login hands out a new session ticket.
    EXPECT_NE(c.result->SessionTicket, b.result->SessionTicket);
    EXPECT_EQ(backend->AccountCount(), 1);
}

// Checks that state outlives the server object: one server writes and is destroyed, then another
// with the same options reads the same file.
TEST_F(LocalServerTest, ASecondBackendOnTheSameFileFindsTheAccountItsDataAndBalances) {
    std::string path = (dataDir / "local-backend" / "backend.db").string();
    auto seed = LoadSeedFile(eng::Application::contentPath() + "/backend/seed.json");
    LocalServer::Options options;
    options.databasePath = path;
    options.seed = seed;
    std::string player;
    {
        // Server and client live in this inner block so that both are gone before the file is
        // opened again. What the second server knows must then come from the store.
        auto server = std::make_shared<LocalServer>(options);
        // A server without a usable store still starts and answers requests, so this stops the
        // test at the cause instead of at a missing account later.
        ASSERT_TRUE(server->IsPersistent());
        Client first(server);
        first.SetTitleId("B1C0");
        player = NewPlayer("device-1", &first);
        UpdateUserDataRequest save;
        save.Data["SaveState"] = R"({"progress":{"numGamesPlayed":7}})";
        save.Permission = UserDataPermission::Public;
        ASSERT_TRUE(
            Await<UpdateUserDataResult>([&](auto ok, auto err) { first.UpdateUserData(save, ok, err); }).result);
        // The spend goes through a cloud script function, so the saved balance differs from what a
        // new player starts with.
        ExecuteCloudScriptRequest spend;
        spend.FunctionName = "Client_TrySpendCurrency";
        spend.FunctionParameter = {{"VirtualCurrency", "CO"}, {"Amount", 250}};
        ASSERT_TRUE(Await<ExecuteCloudScriptResult>([&](auto ok, auto err) {
                        first.ExecuteCloudScript(spend, ok, err);
                    }).result);
    }
    auto server = std::make_shared<LocalServer>(options);
    Client second(server);
    second.SetTitleId("B1C0");
    auto again = LoginCustom("device-1", false, &second);
    ASSERT_TRUE(again.result);
    EXPECT_EQ(again.result->PlayFabId, player);
    EXPECT_FALSE(again.result->NewlyCreated);
    EXPECT_TRUE(again.result->LastLoginTime.has_value());
    auto info = Combined(&second);
    ASSERT_TRUE(info.result && info.result->InfoResultPayload);
    const auto& payload = *info.result->InfoResultPayload;
    EXPECT_EQ(payload.UserData.at("SaveState").Value, R"({"progress":{"numGamesPlayed":7}})");
    // A new player starts with 1000 CO, and 1000 - 250 = 750. A value of 1000 would mean the
    // second server had lost the spend or granted the starting balance again.
    EXPECT_EQ(payload.UserVirtualCurrency.at("CO"), 750);
    EXPECT_EQ(server->AccountCount(), 1);
}

// Fills the parts by different routes, some through the client and some directly on the backend,
// then expects one download to return them together.
TEST_F(LocalServerTest, CombinedDownloadCarriesEveryPart) {
    std::string player = NewPlayer("device-1");
    ASSERT_TRUE(WriteData("SaveState", "{}", UserDataPermission::Public).result);
    // The last argument places the value in the read-only data, which is why it is looked up in
    // UserReadOnlyData below and not beside SaveState.
    backend->SetPlayerData(player, "Referrals", R"({"ids":["X"]})", UserDataPermission::Private, true);
    backend->GrantItem(player, "chest.bronze");
    ASSERT_TRUE(WriteStatistic("total_bingos", 12).result);

    auto a = Combined();
    ASSERT_TRUE(a.result && a.result->InfoResultPayload);
    const auto& p = *a.result->InfoResultPayload;
    EXPECT_EQ(a.result->PlayFabId, player);
    EXPECT_EQ(p.UserData.at("SaveState").Permission, UserDataPermission::Public);
    EXPECT_EQ(p.UserReadOnlyData.at("Referrals").Value, R"({"ids":["X"]})");
    // Nothing in this test touches BT, so 50 is the balance a new player starts with.
    EXPECT_EQ(p.UserVirtualCurrency.at("BT"), 50);
    // Stops the test here if the size is wrong, since the next lines index element 0.
    ASSERT_EQ(p.UserInventory.size(), 1u);
    EXPECT_EQ(p.UserInventory[0].ItemClass, "consumable");
    EXPECT_EQ(p.UserInventory[0].RemainingUses, 1);
    EXPECT_TRUE(p.TitleData.count("LeaderboardPrizeTableInfo"));
    ASSERT_EQ(p.PlayerStatistics.size(), 1u);
    EXPECT_EQ(p.PlayerStatistics[0].Value, 12);
    ASSERT_TRUE(p.PlayerProfile && p.AccountInfo);
    // The profile constraints ask for the total, but no purchase has been made. The store purchase
    // test covers the other side, where it becomes 99.
    EXPECT_FALSE(p.PlayerProfile->TotalValueToDateInUSD);
    EXPECT_FALSE(p.AccountInfo->FacebookInfo);
    EXPECT_EQ(p.AccountInfo->CustomIdInfo->CustomId, "device-1");
}

// Covers two rules on user data: a key reserved to the server can't be written by the client, and
// a private key is not shown to another player.
TEST_F(LocalServerTest, RemoteDebugIsReadOnlyToTheClientAndPrivateDataStaysPrivate) {
    std::string me = NewPlayer("device-1");
    auto refused = WriteData("RemoteDebug", R"({"level":3})", UserDataPermission::Private);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->error, ErrorCode::NotAuthorized);
    // The refusal must also have stored nothing, which the error code alone would not show.
    EXPECT_FALSE(backend->PlayerData(me, "RemoteDebug"));
    ASSERT_TRUE(WriteData("SaveState", "public text", UserDataPermission::Public).result);
    ASSERT_TRUE(WriteData("DebugLog", "private text", UserDataPermission::Private).result);

    // Logs the shared client in as a second player, so the read below is made by a stranger to the
    // first account.
    NewPlayer("device-2");
    GetUserDataRequest other;
    other.PlayFabId = me;
    auto seen = Await<GetUserDataResult>([&](auto ok, auto err) { client().GetUserData(other, ok, err); });
    ASSERT_TRUE(seen.result);
    // One entry means the private key is missing altogether. Its name is not revealed with an
    // empty value.
    EXPECT_EQ(seen.result->Data.size(), 1u);
    EXPECT_EQ(seen.result->Data.at("SaveState").Value, "public text");
}

// Applies the privacy rule to the combined download, where one request could leak many parts at
// once. Parts the caller may not see come back empty and the request as a whole still succeeds.
TEST_F(LocalServerTest, AnotherPlayersCombinedInfoHasOnlyTheirPublicFace) {
    std::string me = NewPlayer("device-1");
    ASSERT_TRUE(WriteData("SaveState", "public text", UserDataPermission::Public).result);
    ASSERT_TRUE(WriteData("DebugLog", "private text", UserDataPermission::Private).result);

    NewPlayer("device-2");
    GetPlayerCombinedInfoRequest r;
    r.PlayFabId = me;
    r.InfoRequestParameters = Everything();
    // Linked accounts are asked for on purpose. The empty list below then shows that the server
    // withheld them, not that the request forgot them.
    r.InfoRequestParameters.ProfileConstraints->ShowLinkedAccounts = true;
    auto seen =
        Await<GetPlayerCombinedInfoResult>([&](auto ok, auto err) { client().GetPlayerCombinedInfo(r, ok, err); });
    ASSERT_TRUE(seen.result);
    EXPECT_EQ(seen.result->PlayFabId, me);
    ASSERT_TRUE(seen.result->InfoResultPayload);
    const auto& payload = *seen.result->InfoResultPayload;
    ASSERT_EQ(payload.UserData.size(), 1u) << "never a private key";
    EXPECT_EQ(payload.UserData.at("SaveState").Value, "public text");
    ASSERT_TRUE(payload.AccountInfo);
    EXPECT_EQ(payload.AccountInfo->PlayFabId, me);
    EXPECT_FALSE(payload.AccountInfo->CustomIdInfo || payload.AccountInfo->AndroidDeviceInfo ||
                 payload.AccountInfo->PrivateInfo || payload.AccountInfo->FacebookInfo)
        << "no login ids";
    ASSERT_TRUE(payload.PlayerProfile);
    EXPECT_TRUE(payload.PlayerProfile->LinkedAccounts.empty());
    EXPECT_FALSE(payload.PlayerProfile->TotalValueToDateInUSD);
    EXPECT_TRUE(payload.UserInventory.empty());
    // This player does own currency, as new players start with CO and BT, so an empty map means
    // the balances were held back.
    EXPECT_TRUE(payload.UserVirtualCurrency.empty());
    EXPECT_TRUE(payload.UserReadOnlyData.empty());

    // An unknown player is an error, unlike a known player with hidden parts, which gives a result
    // with those parts empty.
    r.PlayFabId = "NO-SUCH-PLAYER";
    auto missing =
        Await<GetPlayerCombinedInfoResult>([&](auto ok, auto err) { client().GetPlayerCombinedInfo(r, ok, err); });
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->error, ErrorCode::AccountNotFound);
}

// A device id belongs to one account at a time. Linking it again to its holder succeeds, linking
// it to another account is refused, and ForceLink takes it over.
TEST_F(LocalServerTest, LinksMoveOnlyWhenForced) {
    std::string a = NewPlayer("custom-a");
    LinkAndroidDeviceIDRequest link;
    link.AndroidDeviceId = "android-1";
    ASSERT_TRUE(Await<EmptyResult>([&](auto ok, auto err) { client().LinkAndroidDeviceID(link, ok, err); }).result);
    ASSERT_TRUE(Await<EmptyResult>([&](auto ok, auto err) { client().LinkAndroidDeviceID(link, ok, err); }).result)
        << "linking the same id again is no change";

    // From here the client acts as the second account, so the same link request now conflicts with
    // the first account's claim.
    std::string b = NewPlayer("custom-b");
    auto claimed = Await<EmptyResult>([&](auto ok, auto err) { client().LinkAndroidDeviceID(link, ok, err); });
    ASSERT_TRUE(claimed.error);
    EXPECT_EQ(claimed.error->error, ErrorCode::LinkedAccountAlreadyClaimed);
    link.ForceLink = true;
    ASSERT_TRUE(Await<EmptyResult>([&](auto ok, auto err) { client().LinkAndroidDeviceID(link, ok, err); }).result);
    // Asks the backend who the id logs in, because a successful answer alone would not prove that
    // the link had moved.
    EXPECT_EQ(backend->PlayerForLogin(LoginIdentityProvider::AndroidDevice, "android-1"), b);

    UnlinkCustomIDRequest unlink;
    unlink.CustomId = "custom-a";  // not this account's
    auto notLinked = Await<EmptyResult>([&](auto ok, auto err) { client().UnlinkCustomID(unlink, ok, err); });
    ASSERT_TRUE(notLinked.error);
    EXPECT_EQ(notLinked.error->error, ErrorCode::AccountNotLinked);
    // The refused unlink must leave the real owner's login working.
    EXPECT_EQ(backend->PlayerForLogin(LoginIdentityProvider::Custom, "custom-a"), a);
}

TEST_F(LocalServerTest, SocialLoginsNeedATokenTheSocialNetworkIssued) {
    LoginWithFacebookRequest r;
    r.AccessToken = "forged";
    // Creation is allowed, so the refusal below can only be about the token and not about a
    // missing account.
    r.CreateAccount = true;
    auto forged = Await<LoginResult>([&](auto ok, auto err) { client().LoginWithFacebook(r, ok, err); });
    ASSERT_TRUE(forged.error);
    EXPECT_EQ(forged.error->error, ErrorCode::InvalidFacebookToken);

    // Registers which social user a token stands for. The login must then report that user's id,
    // fb-user-1, and not the token itself.
    backend->AddSocialToken("token-1", "fb-user-1");
    r.AccessToken = "token-1";
    // A login request can carry the same info parameters as the combined download, so the account
    // info arrives with the login answer.
    r.InfoRequestParameters = Everything();
    auto linked = Await<LoginResult>([&](auto ok, auto err) { client().LoginWithFacebook(r, ok, err); });
    ASSERT_TRUE(linked.result && linked.result->InfoResultPayload && linked.result->InfoResultPayload->AccountInfo);
    EXPECT_EQ(linked.result->InfoResultPayload->AccountInfo->FacebookInfo->FacebookId, "fb-user-1");
}

// Covers the rules for display names and contact addresses, and that an accepted name is what a
// later profile read returns.
TEST_F(LocalServerTest, ProfileWritesAreChecked) {
    std::string me = NewPlayer("device-1");
    struct Case {
        std::string name;
        bool accepted;
    };
    // The names sit on both sides of each limit: 2 characters refused, 3 accepted, 25 accepted, 26
    // refused. The order matters, because the profile check below expects the last accepted name
    // to have survived the refusal after it.
    for (const Case& c :
         {Case{"AB", false}, Case{"ABC", true}, Case{std::string(25, 'x'), true}, Case{std::string(26, 'x'), false}}) {
        UpdateUserTitleDisplayNameRequest r{c.name};
        auto a = Await<UpdateUserTitleDisplayNameResult>(
            [&](auto ok, auto err) { client().UpdateUserTitleDisplayName(r, ok, err); });
        EXPECT_EQ(a.result.has_value(), c.accepted) << c.name;
        if (a.error) { EXPECT_EQ(a.error->error, ErrorCode::InvalidParams); }
    }
    // No player id is set, so the profile read is the caller's own, and its linked accounts are
    // therefore shown.
    GetPlayerProfileRequest read;
    PlayerProfileViewConstraints show;
    show.ShowDisplayName = show.ShowAvatarUrl = show.ShowLinkedAccounts = true;
    read.ProfileConstraints = show;
    auto p = Await<GetPlayerProfileResult>([&](auto ok, auto err) { client().GetPlayerProfile(read, ok, err); });
    ASSERT_TRUE(p.result && p.result->PlayerProfile);
    EXPECT_EQ(p.result->PlayerProfile->PlayerId, me);
    EXPECT_EQ(p.result->PlayerProfile->DisplayName, std::string(25, 'x'));
    // The player was made with a custom id and nothing was linked since, so there is exactly one
    // entry.
    ASSERT_EQ(p.result->PlayerProfile->LinkedAccounts.size(), 1u);
    EXPECT_EQ(p.result->PlayerProfile->LinkedAccounts[0].Platform, LoginIdentityProvider::Custom);

    AddOrUpdateContactEmailRequest email{"not an address"};
    auto bad = Await<EmptyResult>([&](auto ok, auto err) { client().AddOrUpdateContactEmail(email, ok, err); });
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->error, ErrorCode::InvalidEmailAddress);
}

TEST_F(LocalServerTest, AddFriendAnswersTheCodesTheGameShows) {
    // The friend is made first so that the client ends up logged in as the player who sends the
    // requests.
    std::string other = NewPlayer("device-2");
    std::string me = NewPlayer("device-1");
    struct Case {
        std::string id;
        ErrorCode expected;
    };
    // The cases run in order on one account: the second is a duplicate only because the first
    // succeeded. The third id has the 16-character form of a real one but no account, while the
    // fourth lacks that form, hence the different codes.
    const Case cases[] = {
        {other, ErrorCode::Success},
        {other, ErrorCode::UsersAlreadyFriends},
        {"0123456789ABCDEF", ErrorCode::AccountNotFound},
        {"not-an-id", ErrorCode::InvalidParams},
        {me, ErrorCode::InvalidParams},
    };
    for (const auto& c : cases) {
        AddFriendRequest r{c.id};
        auto a = Await<AddFriendResult>([&](auto ok, auto err) { client().AddFriend(r, ok, err); });
        // Success arrives as a result with no error object, so there is no code to compare in that
        // case.
        if (c.expected == ErrorCode::Success) {
            EXPECT_TRUE(a.result) << c.id;
        } else {
            ASSERT_TRUE(a.error) << c.id;
            EXPECT_EQ(a.error->error, c.expected) << c.id;
        }
    }
    GetFriendsListRequest list;
    list.ProfileConstraints = PlayerProfileViewConstraints{};
    auto friends = Await<GetFriendsListResult>([&](auto ok, auto err) { client().GetFriendsList(list, ok, err); });
    ASSERT_TRUE(friends.result);
    // The duplicate request must not have added a second entry.
    ASSERT_EQ(friends.result->Friends.size(), 1u);
    EXPECT_EQ(friends.result->Friends[0].FriendPlayFabId, other);
    EXPECT_EQ(friends.result->Friends[0].Profile->PlayerId, other);
}

// One player goes through the cases with a starting balance of 1000 CO. Refusals must cost
// nothing, or the pack in the fifth case could no longer be paid for.
TEST_F(LocalServerTest, PurchasesChargeTheCatalogPriceAndBundlesOpen) {
    std::string me = NewPlayer("device-1");
    struct Case {
        const char* item;
        const char* currency;
        int price;
        ErrorCode expected;
    };
    // The price and currency sent by the client have to match the catalog, so 400 for an item
    // priced otherwise is refused, not charged. The pack costs the whole 1000, which leaves
    // nothing for the case after it.
    const Case cases[] = {
        {"chest.bronze", "CO", 400, ErrorCode::WrongPrice},
        {"chest.bronze", "BT", 500, ErrorCode::WrongVirtualCurrency},
        {"currency.coins.1", "RM", 99, ErrorCode::WrongVirtualCurrency},
        {"no.such.item", "CO", 1, ErrorCode::ItemNotFound},
        {"shopitem.standardscratchcards.pack.1", "CO", 1000, ErrorCode::Success},
        {"chest.silver", "CO", 1500, ErrorCode::InsufficientFunds},
    };
    for (const auto& c : cases) {
        PurchaseItemRequest r;
        r.ItemId = c.item;
        r.VirtualCurrency = c.currency;
        r.Price = c.price;
        auto a = Await<PurchaseItemResult>([&](auto ok, auto err) { client().PurchaseItem(r, ok, err); });
        // The branches need no braces, as gtest writes its assertion macros to work as a single
        // statement under if and else.
        if (c.expected == ErrorCode::Success)
            ASSERT_TRUE(a.result) << c.item;
        else
            ASSERT_TRUE(a.error && a.error->error == c.expected) << c.item;
    }
    // 1000 - 1000 = 0, so the pack was charged once and none of the refused purchases took
    // anything.
    EXPECT_EQ(backend->Balance(me, "CO"), 0);
    auto items = backend->Inventory(me);
    ASSERT_EQ(items.size(), 1u) << "the pack opened into one stack of cards";
    EXPECT_EQ(items[0].ItemId, "scratchcard.standard");
    EXPECT_EQ(items[0].RemainingUses, 5);

    // Uses the whole stack at once, 5 of 5. The item is named by its instance id, not by its
    // catalog id.
    ConsumeItemRequest use{items[0].ItemInstanceId, 5};
    auto used = Await<ConsumeItemResult>([&](auto ok, auto err) { client().ConsumeItem(use, ok, err); });
    ASSERT_TRUE(used.result);
    EXPECT_EQ(used.result->RemainingUses, 0);
    EXPECT_TRUE(backend->Inventory(me).empty());
    // A stack with no uses left is removed, so the same instance id is now unknown and does not
    // answer with zero uses.
    auto again = Await<ConsumeItemResult>([&](auto ok, auto err) { client().ConsumeItem(use, ok, err); });
    ASSERT_TRUE(again.error);
    EXPECT_EQ(again.error->error, ErrorCode::ItemNotFound);
}

// Sends one receipt twice. The second try is refused, and neither the balance nor the money total
// moves again.
TEST_F(LocalServerTest, AStorePurchaseIsCreditedOnce) {
    std::string me = NewPlayer("device-1");
    ValidateGooglePlayPurchaseRequest r;
    r.ReceiptJson = R"({"orderId": "GPA.1", "productId": "currency.coins.1", "purchaseToken": "t"})";
    r.Signature = "sig";
    r.CurrencyCode = "USD";
    r.PurchasePrice = 99;
    ASSERT_TRUE(Await<ValidateGooglePlayPurchaseResult>([&](auto ok, auto err) {
                    client().ValidateGooglePlayPurchase(r, ok, err);
                }).result);
    // 1000 at the start plus 5000 from the product. Crediting the receipt twice would give 11000.
    EXPECT_EQ(backend->Balance(me, "CO"), 6000);
    auto twice = Await<ValidateGooglePlayPurchaseResult>(
        [&](auto ok, auto err) { client().ValidateGooglePlayPurchase(r, ok, err); });
    ASSERT_TRUE(twice.error);
    EXPECT_EQ(twice.error->error, ErrorCode::ReceiptAlreadyUsed);
    EXPECT_EQ(backend->Balance(me, "CO"), 6000);

    auto info = Combined();
    ASSERT_TRUE(info.result && info.result->InfoResultPayload->PlayerProfile);
    // Counts the purchase once: 99, not 198.
    EXPECT_EQ(info.result->InfoResultPayload->PlayerProfile->TotalValueToDateInUSD, 99u);
}

// Follows a purchase whose answer is lost on the way. The player pays, sees a failure and reports
// the receipt again, and the reply must let the game tell "already yours" from "used by someone
// else".
TEST_F(LocalServerTest, AReceiptUsedAgainSaysWhetherItWasCreditedToTheCaller) {
    ValidateGooglePlayPurchaseRequest r;
    r.ReceiptJson = R"({"orderId": "GPA.7", "productId": "currency.coins.1", "purchaseToken": "t"})";
    r.Signature = "sig";
    // Captures the request by reference and sends it as whoever is logged in, so the same lambda
    // serves both the buyer and the other player.
    auto report = [&] {
        return Await<ValidateGooglePlayPurchaseResult>(
            [&](auto ok, auto err) { client().ValidateGooglePlayPurchase(r, ok, err); });
    };
    std::string me = NewPlayer("device-1");
    // This fault drops the reply after the work is done, as the balance check below shows. It
    // covers one call, so the next report gets a real answer.
    backend->InjectFault("ValidateGooglePlayPurchase", Fault::ReplyLost());
    auto lost = report();
    ASSERT_TRUE(lost.error);
    EXPECT_EQ(lost.error->httpCode, 400) << "the answer never arrived";
    EXPECT_EQ(backend->Balance(me, "CO"), 6000) << "but the purchase was credited";

    auto mine = report();
    ASSERT_TRUE(mine.error);
    EXPECT_EQ(mine.error->error, ErrorCode::ReceiptAlreadyUsed);
    // This detail is what tells the buyer that the lost purchase did arrive. It must be there for
    // the caller who was credited and missing for anyone else.
    EXPECT_EQ(mine.error->errorDetails[svc::backend::kCreditedToDetail],
              std::vector<std::string>{svc::backend::kCreditedToCaller});
    EXPECT_EQ(backend->Balance(me, "CO"), 6000);

    std::string other = NewPlayer("device-2");
    auto theirs = report();
    ASSERT_TRUE(theirs.error);
    EXPECT_EQ(theirs.error->error, ErrorCode::ReceiptAlreadyUsed);
    EXPECT_TRUE(theirs.error->errorDetails.empty()) << "nothing is said about who holds it";
    // The other player keeps the starting 1000, so reusing a foreign receipt gains nothing.
    EXPECT_EQ(backend->Balance(other, "CO"), 1000);
}

// A RequestId makes a function call repeatable: the first send is carried out and its answer kept,
// and later sends with the same id get that answer without running again.
TEST_F(LocalServerTest, AFunctionRequestIdIsCarriedOutOnceAndItsResendAnsweredTheSame) {
    std::string me = NewPlayer("device-1");
    const json add = {{"VirtualCurrency", "CO"}, {"Amount", 100}, {"RequestId", "r-1"}};
    // The fault holds for three calls, one for each pass of the loop. The first send credits 100,
    // and the other two find the id already used.
    backend->InjectFault("Client_AddCurrency", Fault::ReplyLost(), 3);
    for (int i = 0; i < 3; ++i) {
        auto lost = Execute("Client_AddCurrency", add);
        ASSERT_TRUE(lost.error);
        EXPECT_EQ(lost.error->httpCode, 400);
    }
    json answer = Run("Client_AddCurrency", add);
    EXPECT_EQ(answer["Balance"], 1100) << "the stored answer of the first send";
    // Four sends in all, but 1000 + 100 = 1100. Without the stored answer it would be 1400.
    EXPECT_EQ(backend->Balance(me, "CO"), 1100);

    struct Case {
        const char* name;
        json parameter;
        int balance;
    };
    // The balances are running totals, so the cases can't be reordered on their own. Starting from
    // 1100, four of them add 100 each, up to 1500, and the last repeats r-1 and adds nothing.
    const Case cases[] = {
        {"another id", {{"VirtualCurrency", "CO"}, {"Amount", 100}, {"RequestId", "r-2"}}, 1200},
        {"no id: carried out each time", {{"VirtualCurrency", "CO"}, {"Amount", 100}}, 1300},
        {"no id again", {{"VirtualCurrency", "CO"}, {"Amount", 100}}, 1400},
        {"an empty id is no id", {{"VirtualCurrency", "CO"}, {"Amount", 100}, {"RequestId", ""}}, 1500},
        {"the first id once more", add, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run("Client_AddCurrency", c.parameter);
        EXPECT_EQ(backend->Balance(me, "CO"), c.balance);
    }

    // A refusal is not kept: once the player can pay, the same id is carried out.
    const json spend = {{"VirtualCurrency", "CO"}, {"Amount", 2000}, {"RequestId", "s-1"}};
    // 2000 is more than the 1500 held. A function's refusal comes in the error field of its own
    // answer, and the request itself succeeds.
    EXPECT_NE(Run("Client_SubCurrency", spend)["error"], "");
    backend->SetBalance(me, "CO", 2500);
    EXPECT_EQ(Run("Client_SubCurrency", spend)["error"], "");
    // 2500 - 2000 = 500. Had the refusal been stored under s-1, the balance would still be 2500.
    EXPECT_EQ(backend->Balance(me, "CO"), 500);

    // Ids belong to their player.
    std::string other = NewPlayer("device-2");
    // Sends r-1 again, now as another player. It is carried out, and 1000 + 100 = 1100, so a used
    // id of one player never blocks another's.
    Run("Client_AddCurrency", add);
    EXPECT_EQ(backend->Balance(other, "CO"), 1100);
}

// Sets the backend's clock by hand so that the resets, which depend on the calendar, fall at known
// times.
TEST_F(LocalServerTest, StatisticsAggregateResetAndRankOnLeaderboards) {
    backend->SetNow(UtcTime{1767225600000 + 3600000});  // 2026-01-01 01:00 UTC, a Thursday
    std::vector<std::string> players;
    // Player i writes i twice, so the sums are 0, 2, 4 up to 22. Player 11 leads, and player 0 is
    // on the board with a sum of 0.
    for (int i = 0; i < 12; ++i) {
        players.push_back(NewPlayer("device-" + std::to_string(i)));
        ASSERT_TRUE(WriteStatistic("daily_bingos", i).result);
        ASSERT_TRUE(WriteStatistic("daily_bingos", i).result);  // summed
    }
    EXPECT_EQ(backend->Statistic(players[5], "daily_bingos"), 10);
    // Even a value of 0 is refused, since the rule is about which statistics a client may write
    // and not about the number.
    auto refused = WriteStatistic("daily_gifts_sent", 0);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->error, ErrorCode::NotAuthorized);

    GetLeaderboardRequest top;
    top.StatisticName = "daily_bingos";
    top.MaxResultsCount = 10;
    auto board = Await<GetLeaderboardResult>([&](auto ok, auto err) { client().GetLeaderboard(top, ok, err); });
    ASSERT_TRUE(board.result);
    // Twelve players have a value, and the request cuts the list at 10.
    ASSERT_EQ(board.result->Leaderboard.size(), 10u);
    EXPECT_EQ(board.result->Leaderboard[0].PlayFabId, players[11]);
    EXPECT_EQ(board.result->Leaderboard[0].Position, 0);
    // The clock stands at 01:00, but the reset falls on the next midnight, 24 hours after the day
    // began and not 24 hours from now.
    EXPECT_EQ(board.result->NextReset, UtcTime{1767225600000 + 86400000});

    GetLeaderboardAroundPlayerRequest around;
    around.StatisticName = "daily_bingos";
    around.MaxResultsCount = 7;
    around.PlayFabId = players[0];  // the last on the board
    auto near =
        Await<GetLeaderboardResult>([&](auto ok, auto err) { client().GetLeaderboardAroundPlayer(around, ok, err); });
    // Positions count from 0, so the last of 12 is 11. A window of 7 shifted up to end there
    // covers positions 5 to 11.
    ASSERT_TRUE(near.result);  // the window can't go past the bottom
    ASSERT_EQ(near.result->Leaderboard.size(), 7u);
    EXPECT_EQ(near.result->Leaderboard.front().Position, 5);
    EXPECT_EQ(near.result->Leaderboard.back().PlayFabId, players[0]);

    // Adds a full day to 01:00, giving 01:00 on the next day, so one daily reset has been passed.
    backend->Advance(86400000);  // past midnight: a new version, empty boards
    auto next = Await<GetLeaderboardResult>([&](auto ok, auto err) { client().GetLeaderboard(top, ok, err); });
    ASSERT_TRUE(next.result);
    EXPECT_TRUE(next.result->Leaderboard.empty());
    // The version counts resets, so passing one midnight raises it by exactly one.
    EXPECT_EQ(next.result->Version, board.result->Version + 1);
    EXPECT_FALSE(backend->Statistic(players[5], "daily_bingos"));

    GetLeaderboardRequest weekly;
    weekly.StatisticName = "weekly_bingos";
    auto week = Await<GetLeaderboardResult>([&](auto ok, auto err) { client().GetLeaderboard(weekly, ok, err); });
    // The clock now shows Friday, 2 January. Four days after Thursday the 1st is Monday the 5th,
    // at midnight UTC.
    EXPECT_EQ(week.result->NextReset, UtcTime{1767225600000 + 4 * 86400000LL}) << "next Monday";
}

// A batch is accepted or refused as a whole, and accepted events keep their order and the id of
// the player who sent them.
TEST_F(LocalServerTest, TelemetryBatchesAreStoredInOrderAndCheckedWhole) {
    std::string me = NewPlayer("device-1");
    WriteEventsRequest batch;
    batch.Events.push_back({"custom.tollymere", "vmr_login", {{"ver", 3}}});
    batch.Events.push_back({"custom.tollymere", "vmr_session_start", {{"ver", 3}}});
    auto sent = Await<WriteEventsResponse>([&](auto ok, auto err) { client().WriteTelemetryEvents(batch, ok, err); });
    ASSERT_TRUE(sent.result);
    EXPECT_EQ(sent.result->AssignedEventIds.size(), 2u);
    // The batch still holds the two good events from before. If events were judged one by one,
    // these would be stored a second time and the count below would be 4.
    batch.Events.push_back({"tollymere", "bad namespace", nullptr});
    auto bad = Await<WriteEventsResponse>([&](auto ok, auto err) { client().WriteTelemetryEvents(batch, ok, err); });
    ASSERT_TRUE(bad.error);
    auto stored = backend->Telemetry();
    ASSERT_EQ(stored.size(), 2u) << "a refused batch stores nothing";
    EXPECT_EQ(stored[0].name, "vmr_login");
    EXPECT_EQ(stored[1].payload["ver"], 3);
    EXPECT_EQ(stored[0].playFabId, me);
}

// Runs through several small requests. Only the content checks need a server of their own, because
// the base address is one of its construction options.
TEST_F(LocalServerTest, ContentKeysSegmentsPushAndTime) {
    std::string me = NewPlayer("device-1");
    GetContentDownloadUrlRequest url{"GameEvents/spring/gameevent_icon.png", "", true};
    auto none =
        Await<GetContentDownloadUrlResult>([&](auto ok, auto err) { client().GetContentDownloadUrl(url, ok, err); });
    ASSERT_TRUE(none.error) << "no content store is set up in the test seed";

    // These options name neither a database file nor a seed. The content base is enough for the
    // calls made here.
    LocalServer::Options options;
    options.contentBaseUrl = "file:///content/";
    auto server = std::make_shared<LocalServer>(options);
    Client other(server);
    other.SetTitleId("B1C0");
    NewPlayer("device-1", &other);
    auto good =
        Await<GetContentDownloadUrlResult>([&](auto ok, auto err) { other.GetContentDownloadUrl(url, ok, err); });
    ASSERT_TRUE(good.result);
    // The address is the base followed directly by the key, so the base has to end with a slash.
    EXPECT_EQ(good.result->URL, "file:///content/GameEvents/spring/gameevent_icon.png");
    // Since the key is appended to the base, one that climbs up with ".." could point outside the
    // content folder. It is refused before an address is made.
    url.Key = "../../etc/passwd";
    auto escape =
        Await<GetContentDownloadUrlResult>([&](auto ok, auto err) { other.GetContentDownloadUrl(url, ok, err); });
    ASSERT_TRUE(escape.error);
    EXPECT_EQ(escape.error->error, ErrorCode::InvalidParams);

    backend->AddSegmentMember("INGAME_can_show_ads_2", me);
    auto segments = Await<GetPlayerSegmentsResult>([&](auto ok, auto err) { client().GetPlayerSegments(ok, err); });
    ASSERT_TRUE(segments.result);
    ASSERT_EQ(segments.result->Segments.size(), 1u);
    EXPECT_EQ(segments.result->Segments[0].Name, "INGAME_can_show_ads_2");

    AndroidDevicePushNotificationRegistrationRequest push{"push-token-123", "Confirmed", false};
    ASSERT_TRUE(Await<EmptyResult>([&](auto ok, auto err) {
                    client().AndroidDevicePushNotificationRegistration(push, ok, err);
                }).result);
    EXPECT_EQ(backend->PushToken(me), "push-token-123");
    // The token was just sent and stored, so this checks that no recent log line repeats it.
    for (const auto& line : eng::Log::Recent()) EXPECT_EQ(line.message.find("push-token-123"), std::string::npos);

    // GetTime answers from the backend's own clock, which is why the test can expect an exact
    // value.
    backend->SetNow(UtcTime{1234567});
    auto time = Await<GetTimeResult>([&](auto ok, auto err) { client().GetTime(ok, err); });
    EXPECT_EQ(time.result->Time, UtcTime{1234567});
}

// Calls the backend directly with raw text, since the client builds its requests from typed
// structs and could not send these bodies.
TEST_F(LocalServerTest, ARequestThatIsNotJsonOrOfTheWrongShapeIsRefused) {
    NewPlayer("device-1");
    // Call answers before it returns, so no engine tick is needed. The variable isn't cleared
    // between calls, but the three expected codes differ, so a stale reply would fail the next
    // check.
    std::optional<Reply> got;
    backend->Call("GetUserData", "{not json", client().SessionTicket(), [&](Reply r) { got = r; });
    ASSERT_TRUE(got);
    EXPECT_EQ(json::parse(got->body)["errorCode"], static_cast<int>(ErrorCode::InvalidRequest));
    // This is valid JSON, but Keys is a string where a list belongs. That gives InvalidParams,
    // while text that can't be parsed gives InvalidRequest.
    backend->Call("GetUserData", R"({"Keys": "SaveState"})", client().SessionTicket(), [&](Reply r) { got = r; });
    EXPECT_EQ(json::parse(got->body)["errorCode"], static_cast<int>(ErrorCode::InvalidParams));
    // The body is fine here, so the refusal comes from the ticket alone.
    backend->Call("GetUserData", "{}", "forged-ticket", [&](Reply r) { got = r; });
    EXPECT_EQ(json::parse(got->body)["errorCode"], static_cast<int>(ErrorCode::NotAuthenticated));
}

namespace {

// A store file with one account in it, closed.
std::string StoreWithAnAccount(const std::filesystem::path& folder, LocalServer::Options& options) {
    // Fills the caller's options, so the test can later open the same file with the same seed.
    options.databasePath = (folder / "backend.db").string();
    options.seed = LoadSeedFile(eng::Application::contentPath() + "/backend/seed.json");
    auto server = std::make_shared<LocalServer>(options);
    // ASSERT macros need a function that returns void, so the checks here use EXPECT.
    EXPECT_TRUE(server->IsPersistent());
    Client c(server);
    c.SetTitleId("B1C0");
    LoginWithCustomIDRequest r;
    r.CustomId = "device-1";
    r.CreateAccount = true;
    r.TitleId = "B1C0";
    bool done = false;
    // Either callback ends the wait. A failed login is then caught by the account count below.
    c.LoginWithCustomID(
        r, [&done](const LoginResult&) { done = true; }, [&done](const Error&) { done = true; });
    // Answers reach the client while the engine ticks, so the loop drives it by hand. It gives up
    // after 10 ticks so that a missing answer can't hang the test.
    for (int i = 0; i < 10 && !done; ++i) eng::Engine::Tick(0.02f);
    EXPECT_EQ(server->AccountCount(), 1);
    // Server and client are destroyed on return, which releases the file for the caller to alter
    // or reopen.
    return options.databasePath;
}

// Returns the bare names, not paths, of stores that a server has moved aside in this folder.
std::vector<std::string> KeptStores(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The live backend.db is not counted.
    for (const auto& p : eng::Files::ListFolder(folder))
        if (p.filename().string().rfind("backend.db.bad-", 0) == 0) names.push_back(p.filename().string());
    return names;
}

}  // namespace

// A file that can't be used as a store is renamed, not deleted, and the server goes on with a new
// one at the old path. The reason is reported together with the name of the kept file.
TEST_F(LocalServerTest, AStoreThatIsNotTheGamesIsKeptAsideAndAFreshOneMade) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> damage;
        const char* said;
    };
    // The damages give three different messages. The truncated file keeps its first third, so it
    // still begins like a database and is told apart from the garbage one.
    const Case cases[] = {
        {"empty", [](const std::string& p) { std::ofstream(p, std::ios::trunc | std::ios::binary); }, "was empty"},
        {"garbage", [](const std::string& p) { std::ofstream(p, std::ios::binary) << std::string(5000, 'x'); },
         "was not a database"},
        {"truncated", [](const std::string& p) { std::filesystem::resize_file(p, std::filesystem::file_size(p) / 3); },
         "was damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case keeps the count of kept files from mixing with the other cases.
        const auto folder = dataDir / c.what;
        LocalServer::Options options;
        const std::string path = StoreWithAnAccount(folder, options);
        c.damage(path);
        // Has to be read before the new server is built, because its constructor moves this file
        // away.
        const std::string damaged = *eng::Files::ReadText(path);
        auto server = std::make_shared<LocalServer>(options);
        EXPECT_TRUE(server->IsPersistent());
        // Setting a bad file aside counts as solved: StoreProblem stays empty and StoreKeptAside
        // tells what happened.
        EXPECT_TRUE(server->StoreProblem().empty()) << server->StoreProblem();
        EXPECT_NE(server->StoreKeptAside().find(c.said), std::string::npos) << server->StoreKeptAside();
        EXPECT_EQ(server->AccountCount(), 0);
        const auto kept = KeptStores(folder);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_NE(server->StoreKeptAside().find(kept[0]), std::string::npos);
        EXPECT_EQ(eng::Files::ReadText(folder / kept[0]), damaged);  // byte for byte
    }
}

// The counterpart of the test above. Here the obstacle may be temporary or the data still good, so
// nothing is moved or replaced, and the server runs without persistence and says why.
TEST_F(LocalServerTest, AStoreThatCannotBeOpenedReadOrWrittenIsAProblemAndLeftAsItIs) {
    struct Case {
        const char* what;
        // Puts the obstacle in place and returns whatever has to stay alive to keep it there, or
        // an empty pointer if nothing does.
        std::function<std::shared_ptr<void>(const std::filesystem::path& folder, const std::string& path)> plant;
        const char* said;
    };
    const Case cases[] = {
        {"read-only",
         [](const std::filesystem::path&, const std::string& p) {
             std::filesystem::permissions(p, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
             return std::shared_ptr<void>();
         },
         "is read-only"},
        {"locked",
         [](const std::filesystem::path&, const std::string& p) {
             // Another program holds the write lock for as long as the handle lives.
             auto other = std::make_shared<Database>();
             EXPECT_TRUE(other->Open(p));
             // The transaction is left open on purpose. Its lock lasts until the handle is
             // destroyed, and the shared_ptr<void> still destroys it as a Database.
             other->Exec("BEGIN EXCLUSIVE");
             return std::shared_ptr<void>(other);
         },
         "database is locked"},
        {"a folder",
         [](const std::filesystem::path&, const std::string& p) {
             std::filesystem::remove(p);
             // The inner folder makes the path a non-empty directory, which a plain remove can't
             // delete.
             std::filesystem::create_directories(std::filesystem::path(p) / "x");
             return std::shared_ptr<void>();
         },
         "is not a file"},
        {"its folder a file",
         [](const std::filesystem::path& folder, const std::string&) {
             // With a plain file in the folder's place, the directory for the store can't be
             // created.
             std::filesystem::remove_all(folder);
             std::ofstream(folder) << "a file where the folder should be";
             return std::shared_ptr<void>();
         },
         "cannot be made"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto folder = dataDir / c.what;
        LocalServer::Options options;
        const std::string path = StoreWithAnAccount(folder, options);
        // Not used again, but it must live through the rest of the loop body. Dropping it here
        // would release the lock before the server tries the file.
        auto holder = c.plant(folder, path);
        // Taken after the obstacle is in place, so the comparison at the end covers what the
        // server did and not what the test did.
        const auto before = eng::Files::ReadText(path);
        auto server = std::make_shared<LocalServer>(options);
        EXPECT_FALSE(server->IsPersistent());
        EXPECT_NE(server->StoreProblem().find(c.said), std::string::npos) << server->StoreProblem();
        EXPECT_NE(server->StoreProblem().find("backend"), std::string::npos);
        EXPECT_TRUE(server->StoreKeptAside().empty());
        // In the last case the folder is itself a file, so there is nothing to list.
        if (std::filesystem::is_directory(folder)) { EXPECT_TRUE(KeptStores(folder).empty()); }
        EXPECT_EQ(eng::Files::ReadText(path), before);
    }
}

// One bad entry in the seed must not cost the others. Each is skipped with a log line that quotes
// it, and the good ones still take effect.
TEST_F(LocalServerTest, SeedEntriesOfTheWrongTypeAreSkippedByName) {
    // Lines left by earlier tests could otherwise satisfy the log checks below.
    eng::Log::ClearRecent();
    LocalServer::Options options;
    // Each bad entry has one field of the wrong JSON type: a number for reset, a string for
    // clientWritable, an array for aggregation and a number for allPlayers.
    options.seed = json::parse(R"({"seedVersion": 3,
        "statistics": [{"name": "bad_reset", "reset": 7}, {"name": "bad_writable", "clientWritable": "yes"},
                       {"name": "bad_aggregation", "aggregation": []}, {"name": "good", "reset": "Day"}],
        "segments": [{"name": "bad_segment", "allPlayers": 1}, {"name": "good_segment", "allPlayers": true}]})");
    auto server = std::make_shared<LocalServer>(options);  // used to end the start with an exception
    for (const char* name : {"bad_reset", "bad_writable", "bad_aggregation"})
        EXPECT_TRUE(eng::Log::Contains(std::string("\"name\":\"") + name + "\"")) << name;
    EXPECT_TRUE(eng::Log::Contains("has a field of the wrong type; skipped"));
    // The JSON library sorts object keys when it writes them, so allPlayers comes before name here
    // although the seed has them the other way round.
    EXPECT_TRUE(
        eng::Log::Contains("seed segment {\"allPlayers\":1,\"name\":\"bad_segment\"} has a field of the wrong type"));
    Client c(server);
    c.SetTitleId("B1C0");
    const std::string player = NewPlayer("device-1", &c);
    // The good statistic stands after the three bad ones in the list, so its working shows that
    // loading went on past them.
    server->SetStatistic(player, "good", 4);
    EXPECT_EQ(server->Statistic(player, "good"), 4);
}

// The column in the store can hold more than a 32-bit balance can, so the value has to be limited
// when it is read.
TEST_F(LocalServerTest, BalancesBeyondThirtyTwoBitsInTheStoreReadAsTheLargestBalance) {
    LocalServer::Options options;
    const std::string path = StoreWithAnAccount(dataDir / "big", options);
    std::string player;
    {
        // The inner block closes this handle before the server opens the file. The statement is
        // declared after the database and so is destroyed before it.
        Database db;
        ASSERT_TRUE(db.Open(path));
        // The helper returns only the path, so the player's id is read from the store. The file
        // has one account, so there is one CO row to find.
        Database::Statement q(db, "SELECT player_id FROM balances WHERE code = 'CO'");
        ASSERT_TRUE(q.Step());
        player = q.Text(0);
        // 4294967295 is 2^32 - 1. Cut down to 32 bits it would read as -1, while the limit gives
        // 2147483647.
        db.Exec("UPDATE balances SET amount = 4294967295 WHERE code = 'CO'");
    }
    auto server = std::make_shared<LocalServer>(options);
    EXPECT_EQ(server->Balance(player, "CO"), INT32_MAX);  // was -1
}
