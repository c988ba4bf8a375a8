/*
 * Holds what is common to all stores: access to the installed one, product lookup, names for the
 * failure reasons and price text. Current and Install go through one shared slot, whose fallback
 * is a LocalStore.
 */
#include "platform/services/store/Store.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/services/ServiceSlot.h"
#include "platform/services/store/LocalStore.h"

namespace svc::store {

namespace {
// The static inside the function is built on first use, which avoids depending on the order in
// which globals are initialised. The fallback store gets a folder under the persistent data path,
// so its pending purchases outlast a run.
ServiceSlot<Store>& Slot() {
    static ServiceSlot<Store> slot([] {
        LocalStore::Options options;
        options.folder = std::filesystem::path(eng::Application::persistentDataPath()) / "local-store";
        return std::make_shared<LocalStore>(std::move(options));
    });
    return slot;
}
}  // namespace

Store& Store::Current() { return Slot().Current(); }
void Store::Install(std::shared_ptr<Store> store) { Slot().Install(std::move(store)); }

// Searches the current product list and returns a copy, or nothing for an unknown id or before
// initialisation.
std::optional<Product> Store::FindProduct(const std::string& productId) const {
    for (auto& p : Products())
        if (p.id == productId) return p;
    return std::nullopt;
}

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

// The sign is split off first so that it precedes the symbol: -5 in USD gives "-$0.05". Codes are
// compared exactly, so "usd" falls through to the amount followed by the code.
std::string FormatPrice(int64_t cents, const std::string& isoCurrencyCode) {
    std::string sign = cents < 0 ? "-" : "";
    // Negating as unsigned keeps the smallest int64_t from overflowing.
    uint64_t magnitude = cents < 0 ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
    char text[32];
    // The cents are padded to two digits, so 1005 becomes "10.05".
    std::snprintf(text, sizeof text, "%llu.%02llu", static_cast<unsigned long long>(magnitude / 100),
                  static_cast<unsigned long long>(magnitude % 100));
    std::string amount = text;
    if (isoCurrencyCode == "USD") return sign + "$" + amount;
    if (isoCurrencyCode == "GBP") return sign + "\u00a3" + amount;
    if (isoCurrencyCode == "EUR") return sign + "\u20ac" + amount;
    return sign + amount + " " + isoCurrencyCode;
}

}  // namespace svc::store
