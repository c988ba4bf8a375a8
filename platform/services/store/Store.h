#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace svc::store {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
// The member's name ("UserCancelled").
const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

// What the game answers for a purchase it was handed: Complete finishes (consumes) it; Pending
// keeps it with the store until ConfirmPendingPurchase, and hands it over again at the next
// initialisation until then.
enum class ProcessingResult { Complete, Pending };

// A product as the store lists it. Prices are whole cents of the currency (4.99 is 499).
struct Product {
    std::string id;  // the store's product id; the game registers its catalog item ids
    bool availableToPurchase = false;
    std::string localizedPriceString;  // "$4.99"
    int64_t priceCents = 0;
    std::string isoCurrencyCode;  // "USD"
    std::string title;
};

// A purchase the game has to process. `product` is absent when the store could not match it to
// a registered product.
struct PurchaseEvent {
    std::optional<Product> product;
    std::string receipt;  // the store's receipt text (ReadReceipt takes it apart)
    std::string transactionId;
};

// What a backend's purchase report needs out of a receipt.
struct ReceiptParts {
    std::string purchaseData;  // the signed purchase record (JSON text with orderId and productId)
    std::string signature;
};

// The store's reports, all on the frame-loop thread on a later frame than the call.
struct StoreEvents {
    std::function<void()> onInitialized;
    std::function<void(InitializationFailureReason reason, const std::string& message)> onInitializeFailed;
    std::function<ProcessingResult(const PurchaseEvent& purchase)> onProcessPurchase;
    std::function<void(const std::string& productId, PurchaseFailureReason reason)> onPurchaseFailed;
};

// The real-money store: consumable products by id, initialisation, purchases.
class Store {
public:
    virtual ~Store() = default;

    // The installed store; a local stand-in (LocalStore) unless one was installed.
    static Store& Current();
    static void Install(std::shared_ptr<Store> store);

    // Registers the consumable products and starts the store; answers with onInitialized or
    // onInitializeFailed. The events stay in use for the purchases that follow.
    virtual void Initialize(std::vector<std::string> consumableProductIds, StoreEvents events) = 0;
    virtual bool IsInitialized() const = 0;
    // The registered products as listed by the store (empty before initialisation).
    virtual std::vector<Product> Products() const = 0;
    std::optional<Product> FindProduct(const std::string& productId) const;

    // Starts a purchase; answers with onProcessPurchase or onPurchaseFailed, or (like a store
    // whose payment sheet never returns) not at all.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Finishes a purchase the game answered Pending, once it has been credited.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    // The parts of this store's receipt text; none when it is not one.
    virtual std::optional<ReceiptParts> ReadReceipt(const std::string& receipt) const = 0;
};

// "$4.99", "£0.29", "€10.00"; other currencies as "4.99 CHF".
std::string FormatPrice(int64_t cents, const std::string& isoCurrencyCode);

}  // namespace svc::store
