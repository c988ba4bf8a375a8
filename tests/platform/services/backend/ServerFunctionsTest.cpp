/*
 * Drives the backend's server functions through the client and checks both the answer and the
 * stored state. Run hands back the function's own result object, while Execute also exposes a
 * script error inside the result and a failed call as a whole. Calls act as the player made last
 * by NewPlayer, so tests with several accounts create their own player after the others. Balances,
 * statistics and inventories are read straight from backend, so a wrong state can't hide behind a
 * right answer. Faults are set by name before the call they should hit, and a fault without a
 * count is used up by one call.
 */
#include "tests/platform/BackendFixture.h"

#include "platform/services/backend/ServerFunctions.h"

using namespace svc::backend;
using json = nlohmann::json;

// The seed gives every new account 1000 CO and 50 BT; a gift costs 100 CO, five a day.
class ServerFunctionTest : public BackendTest {};

// All cases run in order on one account, so an expected balance depends on the rows above it.
// Adding, removing or moving a row means working out the later balances again.
TEST_F(ServerFunctionTest, ASpendNeverTakesABalanceBelowZero) {
    std::string me = NewPlayer("device-1");
    struct Case {
        const char* function;
        json parameter;
        // Matched as a part of the answer's error text, not as the whole of it.
        std::string error;  // empty: accepted
        int balance;        // CO afterwards
    };
    // Traced from 1000: 400 is spent and leaves 600, then 601 is one too many and -5 is refused,
    // both leaving 600. Subtracting 600 reaches exactly 0, which is allowed. Adding -1 would end
    // at -1, so it is refused as a lack of CO. Adding 250 gives 250, and the unknown currency
    // changes nothing.
    const Case cases[] = {
        {"Client_TrySpendCurrency", {{"VirtualCurrency", "CO"}, {"Amount", 400}}, "", 600},
        {"Client_TrySpendCurrency", {{"VirtualCurrency", "CO"}, {"Amount", 601}}, "Not enough CO", 600},
        {"Client_TrySpendCurrency", {{"VirtualCurrency", "CO"}, {"Amount", -5}}, "must not be negative", 600},
        {"Client_SubCurrency", {{"VirtualCurrency", "CO"}, {"Amount", 600}}, "", 0},
        {"Client_AddCurrency", {{"VirtualCurrency", "CO"}, {"Amount", -1}}, "Not enough CO", 0},
        {"Client_AddCurrency", {{"VirtualCurrency", "CO"}, {"Amount", 250}}, "", 250},
        {"Client_TrySpendCurrency", {{"VirtualCurrency", "ZZ"}, {"Amount", 1}}, "Unknown currency ZZ", 250},
    };
    for (const auto& c : cases) {
        // Puts the parameter into any failure message, since the checks below are shared by all
        // the rows.
        SCOPED_TRACE(c.parameter.dump());
        json result = Run(c.function, c.parameter);
        if (c.error.empty()) {
            EXPECT_EQ(result["error"], "");
            EXPECT_EQ(result["VirtualCurrency"], "CO");
            EXPECT_EQ(result["Balance"], c.balance);
        } else {
            EXPECT_NE(result["error"].get<std::string>().find(c.error), std::string::npos) << result.dump();
        }
        // Checked for refused rows too: a refusal must leave the stored balance as the row before
        // left it.
        EXPECT_EQ(backend->Balance(me, "CO"), c.balance);
    }
}

TEST_F(ServerFunctionTest, ATwoCurrencySpendIsAllOrNothing) {
    std::string me = NewPlayer("device-1");
    // BT is one short (51 asked, 50 held) while CO is plentiful, and CO comes first. A debit of CO
    // made before BT is checked would show as 900 below.
    json refused = Run("Client_TrySpendTwoCurrencies",
                       {{"VirtualCurrencyA", "CO"}, {"AmountA", 100}, {"VirtualCurrencyB", "BT"}, {"AmountB", 51}});
    EXPECT_NE(refused["error"], "");
    EXPECT_EQ(backend->Balance(me, "CO"), 1000) << "the first debit was taken back";
    EXPECT_EQ(backend->Balance(me, "BT"), 50);

    // Either 30 fits into 50 alone, but together they need 60. Checking both amounts against the
    // starting balance would wrongly let this through.
    json same = Run("Client_TrySpendTwoCurrencies",
                    {{"VirtualCurrencyA", "BT"}, {"AmountA", 30}, {"VirtualCurrencyB", "BT"}, {"AmountB", 30}});
    EXPECT_NE(same["error"], "") << "one currency twice must cover both amounts";
    EXPECT_EQ(backend->Balance(me, "BT"), 50);

    // Both amounts are now covered, BT exactly: 1000 - 100 = 900 and 50 - 50 = 0. The whole object
    // is compared, so an extra or missing field fails as well.
    json ok = Run("Client_TrySpendTwoCurrencies",
                  {{"VirtualCurrencyA", "CO"}, {"AmountA", 100}, {"VirtualCurrencyB", "BT"}, {"AmountB", 50}});
    EXPECT_EQ(ok, json({{"error", ""},
                        {"VirtualCurrencyA", "CO"},
                        {"BalanceA", 900},
                        {"VirtualCurrencyB", "BT"},
                        {"BalanceB", 0}}));
}

TEST_F(ServerFunctionTest, BadParametersAnswerAClearErrorAndChangeNothing) {
    std::string me = NewPlayer("device-1");
    // The first three aren't objects at all. The rest have a currency that is a number, an amount
    // that is text, a fraction, a whole number far beyond a 32-bit int (1e12 against about 2.1e9),
    // and no amount.
    const json cases[] = {
        nullptr,
        "a text",
        json::array({1, 2}),
        {{"VirtualCurrency", 5}, {"Amount", 1}},
        {{"VirtualCurrency", "CO"}, {"Amount", "ten"}},
        {{"VirtualCurrency", "CO"}, {"Amount", 1.5}},
        {{"VirtualCurrency", "CO"}, {"Amount", 1e12}},
        {{"VirtualCurrency", "CO"}},
    };
    for (const auto& p : cases) {
        json result = Run("Client_TrySpendCurrency", p);
        // rfind with start position 0 can match only at the very beginning, so this tests for a
        // prefix.
        EXPECT_EQ(result["error"].get<std::string>().rfind("InvalidParams: ", 0), 0u)
            << p.dump() << " -> " << result.dump();
    }
    // The valid id stands first on purpose: granting while walking the list would leave a bronze
    // chest behind before the unknown id is met.
    EXPECT_EQ(Run("GrantItems", {{"itemIDs", {"chest.bronze", "no.such.item"}}})["error"], "Unknown item no.such.item");
    EXPECT_TRUE(backend->Inventory(me).empty()) << "nothing granted when one id is unknown";
    EXPECT_EQ(backend->Balance(me, "CO"), 1000);

    // An unknown function still counts as an answered call: the error sits inside the result, and
    // the client's error callback is not the one used.
    auto unknown = Execute("Client_NoSuchFunction");
    ASSERT_TRUE(unknown.result && unknown.result->Error);
    EXPECT_EQ(unknown.result->Error->Error, "CloudScriptNotFound");
    EXPECT_TRUE(unknown.result->FunctionResult.is_null());
}

TEST_F(ServerFunctionTest, GrantItemsAddsOneUsePerListedId) {
    std::string me = NewPlayer("device-1");
    // Repeated ids are not collapsed to one grant. They add up on a single inventory entry, giving
    // one item with 3 uses rather than three items.
    json result = Run("GrantItems", {{"itemIDs", {"chest.bronze", "chest.bronze", "chest.bronze"}}});
    EXPECT_EQ(result["error"], "");
    auto items = backend->Inventory(me);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].RemainingUses, 3);
}

TEST_F(ServerFunctionTest, GiftsNeedFriendshipAllowanceAndBalance) {
    std::string friendId = NewPlayer("device-2");
    std::string stranger = NewPlayer("device-3");
    std::string me = NewPlayer("device-1");
    // Friendship is recorded in one direction, from me to the friend. That is enough for a gift,
    // unlike the friend messages tested further down, which need both directions.
    backend->MakeFriends(me, friendId);

    EXPECT_EQ(Run("Client_SendGift", {{"recipientID", stranger}})["error"], "You can only send gifts to friends");
    EXPECT_EQ(Run("Client_SendGift", {{"recipientID", me}})["error"], "You can't send a gift to yourself");
    EXPECT_EQ(Run("Client_SendGift", {{"recipientID", "0123456789ABCDEF"}})["error"], "Player not found");
    // Asking whether a gift can be sent costs nothing and doesn't count as one: five gifts still
    // go through afterwards.
    EXPECT_EQ(Run("Client_CanSendGift"),
              json({{"error", ""}, {"cost", 100}, {"currencyType", "CO"}, {"maxPerDay", 5}}));

    // Five gifts of 100 move 500 CO: the sender goes from 1000 to 500 and the friend from 1000 to
    // 1500.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Run("Client_SendGift", {{"recipientID", friendId}})["error"], "") << i;
    EXPECT_EQ(backend->Balance(me, "CO"), 500);
    EXPECT_EQ(backend->Balance(friendId, "CO"), 1500);
    EXPECT_EQ(backend->Statistic(me, "daily_gifts_sent"), 5);
    // The sender still holds 500 CO here, so the daily limit is the only thing left that can
    // refuse this gift.
    EXPECT_EQ(Run("Client_SendGift", {{"recipientID", friendId}})["error"], "You have sent all of today's gifts");
    EXPECT_EQ(Run("Client_CanSendGift")["error"], "You have sent all of today's gifts");

    backend->Advance(24 * 3600 * 1000LL);  // a new day: the allowance is back
    // One CO below the price. The refusal now names the balance instead of the daily limit, which
    // also proves that the allowance came back.
    backend->SetBalance(me, "CO", 99);
    EXPECT_EQ(Run("Client_SendGift", {{"recipientID", friendId}})["error"], "Not enough CO to send a gift");
    EXPECT_EQ(backend->Balance(friendId, "CO"), 1500);
}

TEST_F(ServerFunctionTest, AFriendMessageIsSentAsTheSessionsPlayer) {
    std::string other = NewPlayer("device-2");
    AndroidDevicePushNotificationRegistrationRequest push{"token-of-device-2", "Confirmed", false};
    // Must run before the next NewPlayer, because the registration belongs to the player logged in
    // at this moment.
    ASSERT_TRUE(Await<EmptyResult>([&](auto ok, auto err) {
                    client().AndroidDevicePushNotificationRegistration(push, ok, err);
                }).result);
    std::string silent = NewPlayer("device-3");  // never registers for push
    std::string me = NewPlayer("device-1");
    backend->MakeFriends(me, other);
    backend->MakeFriends(me, silent);
    // Both directions are set up for this player, so the later refusal can come only from the
    // missing push registration.
    backend->MakeFriends(silent, me);

    // The sender field names the other player although the session belongs to me. The notification
    // checked below must carry the session's player instead.
    json message = {{"thisPlayfabID", other}, {"friendPlayfabID", other}, {"messageIndex", 0}};
    // So far me lists other but not the reverse. The same message goes through once the second
    // direction is added.
    EXPECT_EQ(Run("Client_SendFriendNotification", message)["error"], "not_reciprocal_friend");
    backend->MakeFriends(other, me);
    auto options = Run("Client_GetNotificationOptions");
    // Stops the test here if the list is empty, since its first entry is read below.
    ASSERT_GE(options["options"].size(), 1u);

    EXPECT_EQ(Run("Client_SendFriendNotification", message)["error"], "");
    auto sent = backend->Notifications();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fromPlayFabId, me) << "the named sender is not believed";
    EXPECT_EQ(sent[0].toPlayFabId, other);
    EXPECT_EQ(sent[0].message, options["options"][0]);

    message["messageIndex"] = 99;
    EXPECT_NE(Run("Client_SendFriendNotification", message)["error"], "");
    json toSilent = {{"friendPlayfabID", silent}, {"messageIndex", 0}};
    EXPECT_EQ(Run("Client_SendFriendNotification", toSilent)["error"], "PushNotEnabledForAccount");
    // Neither the bad index nor the unregistered friend added a notification to the one sent
    // before.
    EXPECT_EQ(backend->Notifications().size(), 1u);
}

TEST_F(ServerFunctionTest, AReferralCantBeOnesOwnOrRedeemedTwice) {
    std::string referrer = NewPlayer("device-2");
    json encoded = Run("Client_EncodeVoucherString", {{"voucherString", referrer}});
    ASSERT_EQ(encoded["error"], "");
    std::string code = encoded["encodedString"];
    EXPECT_EQ(code.size(), 14u);
    EXPECT_EQ(Run("Client_DecodeVoucherString", {{"voucherString", code}})["encodedString"], referrer);
    // Has to come before the second account is made: the referrer is still the session's player,
    // which makes the code their own.
    EXPECT_EQ(Run("Client_RedeemReferral", {{"referralCode", code}})["error"], "You can't redeem your own code");

    std::string me = NewPlayer("device-1");
    std::string typo = code;
    // Picks a replacement that differs from what is there: '0' becomes '1' and anything else
    // becomes '0'. One wrong character must make the code invalid, not lead to another player.
    typo[3] = typo[3] == '0' ? '1' : '0';
    EXPECT_EQ(Run("Client_RedeemReferral", {{"referralCode", typo}})["error"], "That code is not valid");

    // Codes are accepted as people type them, with separators and in lower case. A code
    // ABCDEFGH123456 would be sent as abcd-efgh 123456.
    std::string spaced = code.substr(0, 4) + "-" + code.substr(4, 4) + " " + code.substr(8);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and plain char may be signed.
    for (auto& ch : spaced) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    json redeemed = Run("Client_RedeemReferral", {{"referralCode", spaced}});
    EXPECT_EQ(redeemed["error"], "");
    EXPECT_EQ(redeemed["referralID"], referrer);
    ASSERT_EQ(redeemed["items"].size(), 1u);
    EXPECT_EQ(redeemed["items"][0]["DisplayName"], "Silver Chest");
    // One redemption touches both accounts: the new player's received count, the referrer's sent
    // count and the referrer's list of referred ids.
    EXPECT_EQ(backend->Statistic(me, "VOUCHERS_num_received"), 1);
    EXPECT_EQ(backend->Statistic(referrer, "VOUCHERS_num_sent"), 1);
    EXPECT_EQ(backend->PlayerData(referrer, "Referrals", true), json({{"ids", {me}}}).dump());

    // The plain spelling is used this time, so the refusal doesn't depend on repeating the same
    // text. Neither the count nor the chest may be given twice.
    EXPECT_EQ(Run("Client_RedeemReferral", {{"referralCode", code}})["error"],
              "You have already redeemed a referral code");
    EXPECT_EQ(backend->Statistic(referrer, "VOUCHERS_num_sent"), 1);
    EXPECT_EQ(backend->Inventory(me).size(), 1u);
}

TEST_F(ServerFunctionTest, GameEventsABValueAndInitialStatistics) {
    std::string me = NewPlayer("device-1");
    backend->SetNow(UtcTime{2000});
    // The events are out of time order on purpose. At 2000 the one from 1000 to 3000 is running,
    // and the next is the one starting at 4000, although the one starting at 5000 stands first in
    // the list.
    backend->SetTitleData("ServerGameEventData",
                          json({{"events",
                                 {{{"uniqueID", "later"}, {"startTimeUnix", 5000}, {"endTimeUnix", 6000}},
                                  {{"uniqueID", "now"}, {"startTimeUnix", 1000}, {"endTimeUnix", 3000}},
                                  {{"uniqueID", "soon"}, {"startTimeUnix", 4000}, {"endTimeUnix", 4500}}}}})
                              .dump());
    json event = Run("Client_TestGameEvent");
    EXPECT_EQ(event["eventIsActive"], true);
    EXPECT_EQ(event["activeEvent"]["uniqueID"], "now");
    EXPECT_EQ(event["nextEvent"]["uniqueID"], "soon");
    // Past the last end time of 6000 there is neither an active nor a next event. Both fields are
    // then empty objects rather than null or absent.
    backend->SetNow(UtcTime{7000});
    EXPECT_EQ(
        Run("Client_TestGameEvent"),
        json(
            {{"error", ""}, {"eventIsActive", false}, {"activeEvent", json::object()}, {"nextEvent", json::object()}}));

    // Either group is acceptable, so the test pins just the range and that a second call repeats
    // the first answer.
    int ab = Run("SetABTestStatValueWithReturn")["abValue"];
    EXPECT_TRUE(ab == 1 || ab == 2);
    EXPECT_EQ(Run("SetABTestStatValueWithReturn")["abValue"], ab) << "kept once given";

    EXPECT_EQ(Run("Client_InitializeStats")["error"], "");
    EXPECT_EQ(backend->Statistic(me, "total_games_played"), 0);
}

TEST_F(ServerFunctionTest, VoucherCodesRoundTripAndRejectOtherTexts) {
    // The lowest and highest 16-digit ids and one with a leading zero: the zeros in front must
    // survive the round trip.
    for (std::string id : {"0000000000000000", "FFFFFFFFFFFFFFFF", "0123456789ABCDEF"}) {
        std::string code = ServerFunctions::EncodeVoucher(id);
        EXPECT_EQ(ServerFunctions::DecodeVoucher(code), id);
    }
    // The two directions report failure differently: encoding gives an empty string, decoding
    // gives no value.
    EXPECT_EQ(ServerFunctions::EncodeVoucher("not an id"), "");
    // This text has the 14 characters of a real code, so its length alone can't be the reason for
    // refusing it. The next one is simply too short.
    EXPECT_FALSE(ServerFunctions::DecodeVoucher("ZZZZZZZZZZZZZZ"));
    EXPECT_FALSE(ServerFunctions::DecodeVoucher("short"));
}

// ---- Faults ----

TEST_F(ServerFunctionTest, InjectedFaultsAnswerAsTheBackendWouldAndDoNothing) {
    std::string me = NewPlayer("device-1");
    json spend = {{"VirtualCurrency", "CO"}, {"Amount", 10}};

    // A script error is still an answered call: the result arrives with Error filled in and no
    // function result.
    backend->InjectFault("Client_TrySpendCurrency", Fault::ScriptError("boom"));
    auto script = Execute("Client_TrySpendCurrency", spend);
    ASSERT_TRUE(script.result && script.result->Error);
    EXPECT_EQ(script.result->Error->Message, "boom");
    EXPECT_TRUE(script.result->FunctionResult.is_null());

    // A script may fail and still hand back a result, so callers can't take a present
    // FunctionResult as proof of success.
    backend->InjectFault("Client_TrySpendCurrency", Fault::ScriptError("half", {{"error", "partial"}}));
    auto withResult = Execute("Client_TrySpendCurrency", spend);
    ASSERT_TRUE(withResult.result && withResult.result->Error);
    EXPECT_EQ(withResult.result->FunctionResult["error"], "partial");

    // The opposite gap: no error is reported, yet there is no function result to read.
    backend->InjectFault("Client_TrySpendCurrency", Fault::NoFunctionResult());
    auto empty = Execute("Client_TrySpendCurrency", spend);
    ASSERT_TRUE(empty.result);
    EXPECT_FALSE(empty.result->Error);
    EXPECT_TRUE(empty.result->FunctionResult.is_null());

    // Here the script itself succeeds and the refusal is in its result, in the same error field
    // the real functions use.
    backend->InjectFault("Client_TrySpendCurrency", Fault::FunctionError("refused"));
    EXPECT_EQ(Run("Client_TrySpendCurrency", spend), json({{"error", "refused"}}));

    // Named after the client call rather than the function, this fault makes the whole call fail,
    // so the answer comes as an error with no result.
    backend->InjectFault("ExecuteCloudScript", Fault::Backend(ErrorCode::InvalidParams));
    auto refused = Execute("Client_TrySpendCurrency", spend);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(static_cast<int>(refused.error->error), 1000);

    backend->InjectFault("ExecuteCloudScript", Fault::Http(503));
    auto http = Execute("Client_TrySpendCurrency", spend);
    ASSERT_TRUE(http.error);
    EXPECT_EQ(http.error->httpCode, 503);

    EXPECT_EQ(backend->Balance(me, "CO"), 1000) << "no faulted call was carried out";
    // 1000 - 10 = 990: this is the first of the spends to be carried out, after six that met a
    // fault.
    EXPECT_EQ(Run("Client_TrySpendCurrency", spend)["Balance"], 990) << "faults were used up";
}

TEST_F(ServerFunctionTest, FaultsCountDownOrStayAndApplyByName) {
    NewPlayer("device-1");
    // The count makes two calls fail and lets the third through. The kAlways fault below stays
    // until ClearFaults.
    backend->InjectFault("GetTime", Fault::ConnectionLost(), 2);
    backend->InjectFault("Client_CanSendGift", Fault::Backend(ErrorCode::AccountNotFound), LocalServer::kAlways);
    for (int i = 0; i < 2; ++i) {
        auto lost = Await<GetTimeResult>([&](auto ok, auto err) { client().GetTime(ok, err); });
        ASSERT_TRUE(lost.error);
        EXPECT_EQ(lost.error->httpCode, 400);
    }
    EXPECT_TRUE(Await<GetTimeResult>([&](auto ok, auto err) { client().GetTime(ok, err); }).result);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Execute("Client_CanSendGift").error);
    EXPECT_TRUE(Execute("Client_GetNotificationOptions").result) << "another function is not affected";
    backend->ClearFaults();
    EXPECT_TRUE(Execute("Client_CanSendGift").result);

    // An answer that can't be parsed reaches the caller as an ordinary error, not as an exception
    // or an empty result.
    backend->InjectFault("GetTime", Fault::BrokenAnswer());
    auto broken = Await<GetTimeResult>([&](auto ok, auto err) { client().GetTime(ok, err); });
    ASSERT_TRUE(broken.error);
    EXPECT_EQ(broken.error->error, ErrorCode::JsonParseError);
}

TEST_F(ServerFunctionTest, HeldCallsWaitUntilReleasedThenRunInOrder) {
    std::string me = NewPlayer("device-1");
    // Two holds, one for each spend sent below.
    backend->InjectFault("Client_TrySpendCurrency", Fault::Hold(), 2);
    std::vector<int> balances;
    for (int amount : {100, 200}) {
        ExecuteCloudScriptRequest r;
        r.FunctionName = "Client_TrySpendCurrency";
        r.FunctionParameter = {{"VirtualCurrency", "CO"}, {"Amount", amount}};
        client().ExecuteCloudScript(
            r, [&](const ExecuteCloudScriptResult& res) { balances.push_back(res.FunctionResult["Balance"]); },
            nullptr);
    }
    RunFrames(5);
    EXPECT_TRUE(balances.empty());
    EXPECT_EQ(backend->HeldCount("Client_TrySpendCurrency"), 2);
    // A held call still counts as in flight for the client.
    EXPECT_EQ(client().InFlight(), 2);
    EXPECT_EQ(backend->Balance(me, "CO"), 1000) << "a held call has not reached the backend";

    // Limited to one call, so the second spend stays held and the order can be seen.
    EXPECT_EQ(backend->ReleaseHeld("", 1), 1);
    EXPECT_TRUE(balances.empty()) << "a released answer still comes on a frame";
    RunFrames(1);
    EXPECT_EQ(balances, std::vector<int>{900});
    // A call held under its function name can also be released under the name of the client call.
    EXPECT_EQ(backend->ReleaseHeld("ExecuteCloudScript"), 1);
    RunFrames(1);
    // 1000 - 100 = 900, then 900 - 200 = 700. In the opposite order the answers would have been
    // 800 and 700.
    EXPECT_EQ(balances, (std::vector<int>{900, 700}));
    EXPECT_EQ(backend->HeldCount(), 0);
}
