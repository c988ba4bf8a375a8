#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/services/Deferred.h"
#include "platform/services/OutcomeScript.h"
#include "platform/services/backend/Records.h"
#include "platform/services/store/Store.h"

namespace svc::store {

// Checks a receipt's purchase data against its signature with the key a LocalStore signs with;
// install it as the local backend's receipt verifier.
using ReceiptVerifierFn = std::function<bool(const std::string& purchaseData, const std::string& signature)>;
ReceiptVerifierFn LocalReceiptVerifier(std::string signingKey);
// A fresh random signing key (64 hexadecimal digits).
std::string NewSigningKey();

// The store stand-in. It charges nothing: a purchase that succeeds hands the game a receipt
// whose purchase data is signed with the signing key, so that a backend holding the same key
// (LocalReceiptVerifier) can tell it from a forged one. Outcomes are scripted by tests; without
// a script initialisation and purchases succeed.
class LocalStore : public Store {
public:
    struct Options {
        // Where purchases answered Pending are kept across runs; empty: in memory only.
        std::filesystem::path folder;
        // A setting; empty: a random key for this run. Kept purchases are signed again when
        // they are handed over, so a new key in a new run does not spoil them.
        std::string signingKey;
        std::string packageName;  // empty: the application identifier
    };

    struct InitOutcome {
        enum class Kind { Succeed, Fail, Hold };
        Kind kind = Kind::Succeed;
        InitializationFailureReason reason = InitializationFailureReason::PurchasingUnavailable;
        std::string message;
        static InitOutcome Succeed() { return {}; }
        static InitOutcome Fail(InitializationFailureReason reason, std::string message = "") {
            return {Kind::Fail, reason, std::move(message)};
        }
        // No answer at all.
        static InitOutcome Hold() { return {Kind::Hold, {}, {}}; }
    };

    struct PurchaseOutcome {
        enum class Kind { Succeed, Fail, Hold };
        Kind kind = Kind::Succeed;
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
        // Changes the event before it is handed over (drop the product, empty or forge the receipt).
        std::function<void(PurchaseEvent&)> alter;
        static PurchaseOutcome Succeed(std::function<void(PurchaseEvent&)> alter = {}) {
            return {Kind::Succeed, PurchaseFailureReason::Unknown, std::move(alter)};
        }
        static PurchaseOutcome Fail(PurchaseFailureReason reason) { return {Kind::Fail, reason, {}}; }
        static PurchaseOutcome Cancel() { return Fail(PurchaseFailureReason::UserCancelled); }
        // The payment sheet stays open: no answer until AnswerHeld.
        static PurchaseOutcome Hold() { return {Kind::Hold, PurchaseFailureReason::Unknown, {}}; }
    };

    explicit LocalStore(Options options = {});
    ~LocalStore() override;

    // The store's listing: what it would sell, at what price. A registered product that is not
    // listed is unavailable.
    void List(const std::string& productId, int64_t priceCents, const std::string& isoCurrencyCode = "USD",
              const std::string& title = "");
    // Lists every catalog item that has a real-money ("RM") price, in cents of that currency.
    void ListCatalog(const std::vector<backend::CatalogItem>& catalog, const std::string& isoCurrencyCode = "USD");

    void ScriptInitialize(InitOutcome outcome, int times = 1);
    // For purchases of that product ("" for any product).
    void ScriptPurchase(PurchaseOutcome outcome, const std::string& productId = "", int times = 1);
    bool HasHeldPurchase() const;
    // Answers the held purchase now (on a later frame) with this outcome.
    void AnswerHeld(PurchaseOutcome outcome);

    // What happened, for tests.
    const std::vector<std::string>& RegisteredProducts() const { return registered_; }
    std::vector<std::string> PendingTransactions() const;
    const std::vector<std::string>& CompletedTransactions() const { return completed_; }
    ReceiptVerifierFn ReceiptVerifier() const;

    void Initialize(std::vector<std::string> consumableProductIds, StoreEvents events) override;
    bool IsInitialized() const override { return initialized_; }
    std::vector<Product> Products() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    std::optional<ReceiptParts> ReadReceipt(const std::string& receipt) const override;

private:
    struct Kept {
        std::string transactionId;
        std::string productId;
        std::string purchaseData;
    };
    Product Describe(const std::string& productId) const;
    void Answer(const std::string& productId, PurchaseOutcome outcome);
    void Hand(Kept purchase, std::function<void(PurchaseEvent&)> alter);
    Kept NewPurchase(const std::string& productId);
    std::string RandomHex(int digits);
    void LoadKept();
    void SaveKept() const;

    Options options_;
    std::string signingKey_;
    struct Listing {
        int64_t priceCents = 0;
        std::string currency;
        std::string title;
    };
    std::map<std::string, Listing> listing_;
    std::vector<std::string> registered_;
    StoreEvents events_;
    bool initialized_ = false;
    std::optional<std::string> inProgress_;  // the product of the purchase not yet answered
    bool held_ = false;
    std::vector<Kept> kept_;  // answered Pending, not confirmed
    std::vector<std::string> completed_;
    OutcomeScript<InitOutcome> initScript_;
    OutcomeScript<PurchaseOutcome> purchaseScript_;
    std::mt19937_64 random_;
    uint64_t counter_ = 0;
    Deferred later_;
};

}  // namespace svc::store
