/*
 * Drives a local store through initialisation, purchase and confirmation, and hands its receipts
 * to the test backend to see which ones are credited. The store answers through callbacks on a
 * later frame, so the callbacks write into one shared record and the tests run frames before they
 * look at it. Products are listed with a price first and then registered by Initialize. Outcomes
 * are scripted before the call they steer. What is still pending lives in a directory, which lets
 * a second store stand for the next run of the game.
 */
#include "platform/services/store/LocalStore.h"

#include "platform/io/Files.h"
#include "tests/platform/services/ServicesFixture.h"

using namespace svc::store;
using svc::backend::Client;
using svc::backend::ErrorCode;

namespace {

// What the store reported, in order.
struct Heard {
    // A count, so that a callback arriving twice shows up as 2.
    int initialized = 0;
    // Stays empty until a failure is reported, which lets a test tell silence from failure.
    std::optional<InitializationFailureReason> initFailure;
    std::string initMessage;
    std::vector<PurchaseEvent> purchases;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
    // Read when the purchase callback runs, so it has to be set before the purchase is made.
    // Pending keeps the transaction in the store until it is confirmed.
    ProcessingResult answer = ProcessingResult::Complete;
};

// Every callback holds its own copy of the shared pointer. The record therefore outlives a test
// that swaps its pointer for a new one, and the older store goes on writing to the older record.
StoreEvents Listen(const std::shared_ptr<Heard>& heard) {
    StoreEvents e;
    e.onInitialized = [heard] { ++heard->initialized; };
    e.onInitializeFailed = [heard](InitializationFailureReason r, const std::string& m) {
        heard->initFailure = r;
        heard->initMessage = m;
    };
    e.onProcessPurchase = [heard](const PurchaseEvent& p) {
        heard->purchases.push_back(p);
        return heard->answer;
    };
    e.onPurchaseFailed = [heard](const std::string& id, PurchaseFailureReason r) {
        heard->failures.push_back({id, r});
    };
    return e;
}

}  // namespace

class LocalStoreTest : public ServicesTest {
protected:
    LocalStore& store() { return *services.store; }
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();

    // Leaves two products for sale and chest.bronze registered without a price. The check after
    // Initialize expects a count of 0, so a record that has already counted a success cannot go
    // through here again.
    void InitStore(LocalStore& s) {
        s.List("currency.coins.1", 99);
        s.List("upgrade.superspinner", 299, "GBP", "Super spinner");
        s.Initialize({"currency.coins.1", "upgrade.superspinner", "chest.bronze"}, Listen(heard));
        EXPECT_EQ(heard->initialized, 0) << "answered inside the call";
        RunFrames(1);
    }
    // Returns true for any answer, a refusal included; the caller looks in the record to see which
    // it was. The two list sizes are added up before the request, so growth in either ends the
    // wait. A held purchase gives no answer and the wait runs out with false.
    bool Buy(const std::string& productId) {
        size_t before = heard->purchases.size() + heard->failures.size();
        store().InitiatePurchase(productId);
        EXPECT_EQ(heard->purchases.size() + heard->failures.size(), before) << "answered inside the call";
        return RunUntil([&] { return heard->purchases.size() + heard->failures.size() > before; }, 5);
    }
    // Reports the receipt to the backend as the logged-in player; the error code, if any.
    std::optional<ErrorCode> Report(const std::string& receipt, const LocalStore& reader) {
        auto parts = reader.ReadReceipt(receipt);
        EXPECT_TRUE(parts);
        svc::backend::ValidateGooglePlayPurchaseRequest r;
        // An unreadable receipt has already failed the check above; the empty texts avoid
        // dereferencing an empty optional.
        r.ReceiptJson = parts ? parts->purchaseData : "";
        r.Signature = parts ? parts->signature : "";
        r.CurrencyCode = "USD";
        r.PurchasePrice = 99;
        // The outer optional says whether the backend answered, the inner one holds the error
        // code. The shared pointer keeps the slot alive for a callback that comes after this
        // function has returned.
        auto answer = std::make_shared<std::optional<std::optional<ErrorCode>>>();
        // Success assigns an empty inner optional, which still gives the outer one a value.
        // Assigning nullopt would clear the outer one and look like no answer.
        Client::Default().ValidateGooglePlayPurchase(
            r, [answer](const auto&) { *answer = std::optional<ErrorCode>(); },
            [answer](const svc::backend::Error& e) { *answer = e.error; });
        EXPECT_TRUE(Await(answer));
        // With no answer the result is Unknown, so a timeout cannot pass for a success.
        return answer->value_or(ErrorCode::Unknown);
    }
    std::string LogIn() {
        auto id = std::make_shared<std::optional<std::string>>();
        svc::backend::LoginWithCustomIDRequest r;
        r.CustomId = "store-player";
        r.CreateAccount = true;
        // There is no error callback: a failed login leaves the slot empty, and the wait below
        // reports it.
        Client::Default().LoginWithCustomID(r, [id](const auto& res) { *id = res.PlayFabId; }, {});
        EXPECT_TRUE(Await(id));
        return id->value_or("");
    }
};

TEST_F(LocalStoreTest, APurchaseHandsOverAReceiptTheBackendCreditsOnce) {
    std::string player = LogIn();
    EXPECT_EQ(store().FindProduct("currency.coins.1"), std::nullopt) << "no products before initialisation";
    InitStore(store());
    ASSERT_EQ(heard->initialized, 1);
    auto coins = store().FindProduct("currency.coins.1");
    ASSERT_TRUE(coins);
    EXPECT_TRUE(coins->availableToPurchase);
    EXPECT_EQ(coins->localizedPriceString, "$0.99");
    EXPECT_EQ(coins->priceCents, 99);
    EXPECT_EQ(store().FindProduct("upgrade.superspinner")->localizedPriceString, "\u00a32.99");
    EXPECT_FALSE(store().FindProduct("chest.bronze")->availableToPurchase) << "registered but not listed";

    int coinsBefore = backend->Balance(player, "CO");
    ASSERT_TRUE(Buy("currency.coins.1"));
    ASSERT_EQ(heard->purchases.size(), 1u);
    // A copy, since the second purchase below appends to the same vector and could leave a
    // reference dangling.
    const PurchaseEvent p = heard->purchases[0];
    ASSERT_TRUE(p.product);
    EXPECT_EQ(p.product->id, "currency.coins.1");
    EXPECT_EQ(p.product->isoCurrencyCode, "USD");
    EXPECT_FALSE(p.transactionId.empty());
    // The callback answered Complete, so the transaction is finished without a confirming call.
    EXPECT_EQ(store().CompletedTransactions(), std::vector<std::string>{p.transactionId});

    EXPECT_EQ(Report(p.receipt, store()), std::nullopt);
    EXPECT_GT(backend->Balance(player, "CO"), coinsBefore);
    EXPECT_EQ(Report(p.receipt, store()), ErrorCode::ReceiptAlreadyUsed);

    // A second purchase of the same product is a new order.
    ASSERT_TRUE(Buy("currency.coins.1"));
    EXPECT_NE(heard->purchases[1].transactionId, p.transactionId);
    EXPECT_EQ(Report(heard->purchases[1].receipt, store()), std::nullopt);
}

TEST_F(LocalStoreTest, TheBackendRefusesForgedAndForeignReceipts) {
    LogIn();
    InitStore(store());
    // The hook changes the event after signing and before the listener receives it.
    store().ScriptPurchase(LocalStore::PurchaseOutcome::Succeed([](PurchaseEvent& e) {
        // The purchase data rewritten to another product keeps the old signature.
        auto at = e.receipt.find("currency.coins.1");
        // 16 is the length of currency.coins.1, so just the id is swapped and the receipt can
        // still be taken apart by Report.
        e.receipt.replace(at, 16, "upgrade.superspinner");
    }));
    ASSERT_TRUE(Buy("currency.coins.1"));
    EXPECT_EQ(Report(heard->purchases[0].receipt, store()), ErrorCode::InvalidReceipt);

    // Another store's key does not sign for this one.
    LocalStore::Options other;
    other.signingKey = "someone-elses-key";
    LocalStore foreign(other);
    foreign.List("currency.coins.1", 99);
    // This store reports into the same record, so its purchase becomes the second entry.
    foreign.Initialize({"currency.coins.1"}, Listen(heard));
    RunFrames(1);
    foreign.InitiatePurchase("currency.coins.1");
    RunFrames(1);
    ASSERT_EQ(heard->purchases.size(), 2u);
    // Read with the foreign store itself, so the receipt opens normally and the refusal comes from
    // the backend's check.
    EXPECT_EQ(Report(heard->purchases[1].receipt, foreign), ErrorCode::InvalidReceipt);
}

TEST_F(LocalStoreTest, InitialisationFailsOrHoldsAsScripted) {
    store().ScriptInitialize(LocalStore::InitOutcome::Fail(InitializationFailureReason::AppNotKnown, "not set up"));
    InitStore(store());
    EXPECT_EQ(heard->initialized, 0);
    EXPECT_EQ(heard->initFailure, InitializationFailureReason::AppNotKnown);
    EXPECT_EQ(heard->initMessage, "not set up");
    EXPECT_FALSE(store().IsInitialized());
    // A refusal counts as an answer, hence true although nothing was bought.
    ASSERT_TRUE(Buy("currency.coins.1"));
    EXPECT_EQ(heard->failures.back().second, PurchaseFailureReason::PurchasingUnavailable);

    store().ScriptInitialize(LocalStore::InitOutcome::Hold());
    // Clears the first failure, which would otherwise still be there for the last check.
    heard->initFailure.reset();
    store().Initialize({"currency.coins.1"}, Listen(heard));
    // Held means that neither callback comes, however many of these frames pass.
    RunFrames(30);
    EXPECT_EQ(heard->initialized, 0);
    EXPECT_FALSE(heard->initFailure);
}

TEST_F(LocalStoreTest, EveryFailureReasonReachesTheGame) {
    InitStore(store());
    const std::pair<PurchaseFailureReason, const char*> reasons[] = {
        {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
        {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
        {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
        {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
        {PurchaseFailureReason::UserCancelled, "UserCancelled"},
        {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
        {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
        {PurchaseFailureReason::Unknown, "Unknown"},
    };
    for (auto [reason, name] : reasons) {
        // A failed purchase must leave nothing pending, or the next round would be refused for
        // that reason and not for the scripted one.
        store().ScriptPurchase(LocalStore::PurchaseOutcome::Fail(reason), "currency.coins.1");
        ASSERT_TRUE(Buy("currency.coins.1")) << name;
        EXPECT_EQ(heard->failures.back(), std::make_pair(std::string("currency.coins.1"), reason)) << name;
        EXPECT_STREQ(ToString(reason), name);
    }
    store().ScriptPurchase(LocalStore::PurchaseOutcome::Cancel());
    ASSERT_TRUE(Buy("currency.coins.1"));
    EXPECT_EQ(heard->failures.back().second, PurchaseFailureReason::UserCancelled);
    // Nine attempts so far, eight reasons and one cancel, and none reached the purchase callback.
    EXPECT_TRUE(heard->purchases.empty());
    // A product the store does not list cannot be bought.
    ASSERT_TRUE(Buy("chest.bronze"));
    EXPECT_EQ(heard->failures.back(),
              std::make_pair(std::string("chest.bronze"), PurchaseFailureReason::ProductUnavailable));
}

TEST_F(LocalStoreTest, AHeldPurchaseBlocksAnotherUntilAnswered) {
    InitStore(store());
    store().ScriptPurchase(LocalStore::PurchaseOutcome::Hold());
    // False because no answer came within the wait; the purchase is still open in the store.
    EXPECT_FALSE(Buy("currency.coins.1"));
    EXPECT_TRUE(store().HasHeldPurchase());
    // The block covers the whole store: a different product is refused too, and that refusal
    // leaves the held purchase as it was.
    ASSERT_TRUE(Buy("upgrade.superspinner"));
    EXPECT_EQ(heard->failures.back().second, PurchaseFailureReason::ExistingPurchasePending);

    store().AnswerHeld(LocalStore::PurchaseOutcome::Succeed());
    RunFrames(1);
    ASSERT_EQ(heard->purchases.size(), 1u);
    EXPECT_EQ(heard->purchases[0].product->id, "currency.coins.1");
    // The scripted hold was used up by the first purchase, so this one is answered normally.
    EXPECT_TRUE(Buy("upgrade.superspinner"));
    EXPECT_EQ(heard->purchases.size(), 2u);
}

TEST_F(LocalStoreTest, APendingPurchaseComesAgainAtTheNextInitialisationUntilConfirmed) {
    LogIn();
    heard->answer = ProcessingResult::Pending;
    InitStore(store());
    ASSERT_TRUE(Buy("currency.coins.1"));
    std::string txn = heard->purchases[0].transactionId;
    EXPECT_EQ(store().PendingTransactions(), std::vector<std::string>{txn});
    // While the first transaction is unconfirmed, the same product cannot be bought again.
    ASSERT_TRUE(Buy("currency.coins.1"));
    EXPECT_EQ(heard->failures.back().second, PurchaseFailureReason::DuplicateTransaction);

    // The next run, with a fresh key of its own: the kept purchase is signed again.
    auto next = std::make_shared<LocalStore>(LocalStore::Options{dataDir / "local-store", "", ""});
    Store::Install(next);
    // The new store signs with another key, so the backend needs its verifier before the receipt
    // is reported.
    backend->SetReceiptVerifier(next->ReceiptVerifier());
    // With an empty record, the one purchase counted below can only come from the new store, which
    // was never asked to buy anything.
    heard = std::make_shared<Heard>();
    next->List("currency.coins.1", 99);
    next->Initialize({"currency.coins.1"}, Listen(heard));
    RunFrames(3);
    ASSERT_EQ(heard->initialized, 1);
    ASSERT_EQ(heard->purchases.size(), 1u);
    EXPECT_EQ(heard->purchases[0].transactionId, txn);
    EXPECT_EQ(Report(heard->purchases[0].receipt, *next), std::nullopt);
    next->ConfirmPendingPurchase(txn);
    EXPECT_TRUE(next->PendingTransactions().empty());

    // Another store on the same directory shows that the confirmation reached the disk and not
    // just the memory of the second one.
    LocalStore third(LocalStore::Options{dataDir / "local-store", "", ""});
    EXPECT_TRUE(third.PendingTransactions().empty());
}

TEST_F(LocalStoreTest, AnUnreadablePendingFileStartsEmpty) {
    // Written before the store is built, because the pending list is asked for without any call to
    // Initialize.
    ASSERT_TRUE(eng::Files::WriteAtomic(dataDir / "local-store" / "pending.json", "{not json"));
    LocalStore s(LocalStore::Options{dataDir / "local-store", "", ""});
    EXPECT_TRUE(s.PendingTransactions().empty());
    EXPECT_TRUE(eng::Log::Contains("pending purchases file is unreadable"));
}

TEST(StorePrices, AreWholeCents) {
    EXPECT_EQ(FormatPrice(499, "USD"), "$4.99");
    EXPECT_EQ(FormatPrice(29, "GBP"), "\u00a30.29");
    EXPECT_EQ(FormatPrice(1000, "EUR"), "\u20ac10.00");
    // 5 cents split into 0 and 05, so the fraction needs its leading zero. CHF has its code after
    // the amount, where the three above have a sign in front.
    EXPECT_EQ(FormatPrice(5, "CHF"), "0.05 CHF");
}
