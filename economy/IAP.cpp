/*
 * Registers the catalog's items with the store, starts a purchase for one waiting caller and
 * carries the store's events to the backend and back. Control runs from login through the catalog
 * check to store initialisation; a completed purchase then passes through ProcessPurchase and
 * ReportToBackend, and the backend's reply confirms it with the store. The in-flight flag, product
 * id and serial together say who is waiting, and Answer clears the flag before it runs the
 * callback. Asynchronous callbacks hold an eng::Ref and check it, because the component may be
 * gone when they run.
 */
#include "economy/IAP.h"

#include <algorithm>

#include "backend/PlayFabCustomEvent_customevent_iap.h"
#include "backend/PlayFabCustomEvent_iap_fail.h"
#include "backend/PlayFabHelper.h"
#include "economy/AppsFlyerController.h"
#include "economy/CatalogSys.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Log.h"

namespace ss = svc::store;

svc::store::Store* IAP::m_StoreController = nullptr;
eng::Ref<IAP> IAP::inst;
// Raised before the store is asked, so a second login while initialisation is still running does
// not register the products and events again.
bool IAP::hasStartedInitializingPurchasing = false;

namespace {
const ResetRegistry::Entry resets{"IAP", &IAP::ResetRunState};
}  // namespace

void IAP::ResetRunState() {
    m_StoreController = nullptr;
    inst.Reset();
    hasStartedInitializingPurchasing = false;
}

IAP* IAP::Inst() {
    // The new component is not taken from AddComponent: Awake stores it in inst, so the return
    // below relies on Awake having run by then.
    if (!inst) eng::GameObject::Create(kGeneratedName)->AddComponent<IAP>();
    return inst.Get();
}

// Both halves are tested on each call, because a ready store is of no use here without the catalog
// that describes its products.
bool IAP::IsInitialized() { return m_StoreController != nullptr && CatalogSys::IsCatalogAvailable(); }

void IAP::Awake() {
    // The first instance to wake keeps the role. A later one destroys its own game object and
    // returns before it can overwrite inst.
    if (inst && inst.Get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    inst = this;
}

void IAP::Start() {
    // A duplicate that Awake has marked for destruction must not be carried over to the next
    // scene, hence the check.
    if (inst.Get() == this) eng::DontDestroyOnLoad(gameObject());
}

void IAP::NotifyBeenLoggedIn() { RefreshIAPItems(); }

void IAP::RefreshIAPItems() {
    // The catalog supplies the product ids, so the store can be initialised at once only when it
    // is already loaded; otherwise the download's callback does it.
    if (CatalogSys::IsCatalogAvailable()) {
        InitializePurchasing();
        return;
    }
    eng::Ref<IAP> self(this);
    PlayFabHelper::DownloadCatalog_Timed([self] {
        if (auto* s = self.Get()) s->InitializePurchasing();
    });
}

void IAP::InitializePurchasing() {
    if (IsInitialized() || hasStartedInitializingPurchasing) return;
    hasStartedInitializingPurchasing = true;
    std::vector<std::string> products;
    for (const auto& item : CatalogSys::catalogItems) products.push_back(item.ItemId);
    eng::Ref<IAP> self(this);
    ss::StoreEvents events;
    events.onInitialized = [self] {
        if (auto* s = self.Get()) s->OnInitialized();
    };
    events.onInitializeFailed = [self](ss::InitializationFailureReason reason, const std::string& message) {
        if (auto* s = self.Get()) s->OnInitializeFailed(reason, message);
    };
    // A purchase handed over after this object is gone stays pending with the store.
    events.onProcessPurchase = [self](const ss::PurchaseEvent& purchase) {
        if (auto* s = self.Get()) return s->ProcessPurchase(purchase);
        return ss::ProcessingResult::Pending;
    };
    events.onPurchaseFailed = [self](const std::string& productId, ss::PurchaseFailureReason reason) {
        if (auto* s = self.Get()) s->OnPurchaseFailed(productId, reason);
    };
    // Both arguments are moved, so products and events must not be used after this call.
    ss::Store::Current().Initialize(std::move(products), std::move(events));
}

void IAP::OnInitialized() { m_StoreController = &ss::Store::Current(); }

void IAP::OnInitializeFailed(ss::InitializationFailureReason reason, const std::string& message) {
    std::string line = std::string("OnInitializeFailed InitializationFailureReason:") + ss::ToString(reason);
    if (!message.empty()) line += " " + message;
    eng::Log::Info(line);
}

void IAP::BuyProductID(const std::string& productId, BuyCallback callback) {
    // One purchase at a time: a second caller must not take over the first caller's answer.
    if (purchaseInFlight_) {
        // The refused caller is answered directly. Going through Answer would hand this reply to
        // the first caller and end its purchase.
        if (callback) callback(false, kBusy);
        return;
    }
    if (!IsInitialized()) {
        if (callback) callback(false, kNotInitialized);
        return;
    }
    // All waiting state is in place before InitiatePurchase, so even an answer given during that
    // call finds its caller.
    buyProductCallback = std::move(callback);
    purchaseInFlight_ = true;
    purchaseProductId_ = productId;
    // Incrementing first makes the first serial 1, which leaves 0 free to mean nobody.
    const int serial = ++purchaseSerial_;
    StartCoroutine(PurchaseTimeoutCR(serial));
    m_StoreController->InitiatePurchase(productId);
}

// A store that never answers must not block every later purchase; should it complete the purchase
// after all, it arrives like one handed over from an earlier run and is credited then.
eng::Routine IAP::PurchaseTimeoutCR(int serial) {
    co_await eng::WaitForSecondsRealtime(kPurchaseTimeoutSeconds);
    // The serial tells this purchase from a later one: if number 3 was answered and number 4 is
    // now waiting, the timer of number 3 ends here without touching it.
    if (!purchaseInFlight_ || serial != purchaseSerial_) co_return;
    // Logged before Answer, whose callback may start another purchase and overwrite
    // purchaseProductId_.
    eng::Log::Warning(std::string(kTimedOut) + ": " + purchaseProductId_);
    Answer(false, kTimedOut, serial);
}

int IAP::CallerFor(const std::string& productId) const {
    return purchaseInFlight_ && productId == purchaseProductId_ ? purchaseSerial_ : 0;
}

void IAP::Answer(bool success, const std::string& error, int serial) {
    // A late or repeated answer stops here, so a caller gets at most one reply for each purchase.
    if (serial == 0 || !purchaseInFlight_ || serial != purchaseSerial_) return;
    // Cleared before the callback runs; otherwise a purchase started from inside it would be
    // refused as busy.
    purchaseInFlight_ = false;
    // The callback may start the next purchase, so it is taken out first.
    BuyCallback cb = std::move(buyProductCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    buyProductCallback = nullptr;
    if (cb) cb(success, error);
}

std::string IAP::GetLocalizedPrice(const std::string& itemID) const {
    // An uninitialised store and an unknown product give the same placeholder, so callers can show
    // the result without a check.
    if (!IsInitialized()) return kUndefinedPrice;
    auto product = m_StoreController->FindProduct(itemID);
    return product ? product->localizedPriceString : kUndefinedPrice;
}

// Waits at least one frame and at most kWaitFrames. The limit counts frames, not time: 1000 frames
// last about 17 seconds at 60 frames per second. It ends the same way on success and on giving up,
// so the caller must test IsInitialized afterwards.
eng::Routine IAP::WaitForIAPToInitializeCR() {
    int counter = 0;
    while (true) {
        co_await eng::EndOfFrame();
        ++counter;
        if (IsInitialized() || counter >= kWaitFrames) break;
    }
}

// The failure event is sent even when nobody waits for this product; CallerFor then gives 0 and
// Answer does nothing.
void IAP::OnPurchaseFailed(const std::string& productId, ss::PurchaseFailureReason reason) {
    PlayFabCustomEvent_iap_fail(productId, ss::ToString(reason)).Send();
    Answer(false,
           std::string("OnPurchaseFailed: ") + "OnPurchaseFailed: FAIL. Product: '" + productId +
               "', PurchaseFailureReason: " + ss::ToString(reason),
           CallerFor(productId));
}

ss::ProcessingResult IAP::ProcessPurchase(const ss::PurchaseEvent& purchase) {
    // Every early exit leaves the purchase pending: the store hands it over again next run.
    // A purchase without a product is taken to be the one the caller waits for.
    const int serial = purchase.product ? CallerFor(purchase.product->id) : (purchaseInFlight_ ? purchaseSerial_ : 0);
    // The serial is worked out before this check so that a waiting caller still hears of the
    // failure.
    if (!IsInitialized()) {
        Answer(false, "IAP Not initialised error", serial);
        return ss::ProcessingResult::Pending;
    }
    if (!purchase.product) {
        const char* text = "Attempted to process purchasewith unknown product. Ignoring";
        eng::Log::Warning(text);
        Answer(false, text, serial);
        return ss::ProcessingResult::Pending;
    }
    if (purchase.receipt.empty()) {
        const char* text = "Attempted to process purchase with no receipt: ignoring";
        eng::Log::Warning(text);
        Answer(false, text, serial);
        return ss::ProcessingResult::Pending;
    }
    const ss::Product& product = *purchase.product;
    // The catalog lookup serves only the tracking events. A product missing from it is still
    // reported to the backend below.
    if (const auto* item = CatalogSys::GetCatalogItem(product.id)) {
        const auto rm = item->VirtualCurrencyPrices.find("RM");
        // An item without an RM price is tracked with cost 0.
        const int cost = rm == item->VirtualCurrencyPrices.end() ? 0 : static_cast<int>(rm->second);
        PlayFabCustomEvent_customevent_iap(product.id, cost).Send();
        AppsFlyerController::SendPurchaseEvent("iap_purchase_" + product.id, std::to_string(cost),
                                               product.isoCurrencyCode);
        GameVars::LogFTUE(FTUE_step::PURCHASED_IAP);
    } else {
        PlayFabCustomEvent_customevent_iap("ID NOT FOUND ERROR", 0).Send();
    }
    eng::Log::Info("Processing transaction: " + purchase.transactionId);
    ReportToBackend(purchase, serial);
    // The backend's reply comes later, so the store is told to keep the purchase open;
    // ConfirmPendingPurchase closes it from the reply.
    return ss::ProcessingResult::Pending;
}

// Needs a purchase with a product, which ProcessPurchase has already checked. An unreadable
// receipt is answered as a failure and not confirmed.
void IAP::ReportToBackend(const ss::PurchaseEvent& purchase, int serial) {
    auto parts = ss::Store::Current().ReadReceipt(purchase.receipt);
    if (!parts) {
        Answer(false, "The store's receipt could not be read", serial);
        return;
    }
    svc::backend::ValidateGooglePlayPurchaseRequest request;
    // Google Play signs the exact JSON text, so it is passed on unchanged together with its
    // signature.
    request.ReceiptJson = parts->purchaseData;
    request.Signature = parts->signature;
    request.CurrencyCode = purchase.product->isoCurrencyCode;
    // Whole cents from the store's listing: no rounding through a floating-point price.
    request.PurchasePrice = static_cast<uint32_t>(purchase.product->priceCents);
    eng::Ref<IAP> self(this);
    // Copied because the reply may arrive after the purchase reference has ceased to be valid.
    const std::string transactionId = purchase.transactionId;
    PlayFabHelper::Client().ValidateGooglePlayPurchase(
        request,
        [self, transactionId, serial](const svc::backend::ValidateGooglePlayPurchaseResult&) {
            PlayFabHelper::RequestComplete();
            // Credited: only now is the purchase finished with the store.
            ss::Store::Current().ConfirmPendingPurchase(transactionId);
            // Only the answer depends on the component; the confirmation above happens even when
            // it has been destroyed.
            if (auto* s = self.Get()) s->Answer(true, "", serial);
        },
        [self, transactionId, serial](const svc::backend::Error& error) {
            if (IsCreditedToThisPlayer(error)) {
                // An earlier report was credited but its answer never arrived: finish it with the
                // store now, so the product can be bought again, and credit nothing more.
                eng::Log::Info("Purchase already credited to this player: " + transactionId);
                ss::Store::Current().ConfirmPendingPurchase(transactionId);
                // The player already has the goods, so the caller is told of success although the
                // backend returned an error.
                if (auto* s = self.Get()) s->Answer(true, "", serial);
                return;
            }
            PlayFabHelper::CheckError(error);
            // Nothing is confirmed on this path, so the purchase stays pending with the store.
            if (auto* s = self.Get()) s->Answer(false, "Purchase report refused: " + error.Report(), serial);
        });
}

bool IAP::IsCreditedToThisPlayer(const svc::backend::Error& error) {
    // The error code alone does not say who was credited, so the detail entry must also name the
    // caller. Without that entry the result is false and the purchase is left unconfirmed.
    if (error.error != svc::backend::ErrorCode::ReceiptAlreadyUsed) return false;
    auto it = error.errorDetails.find(svc::backend::kCreditedToDetail);
    return it != error.errorDetails.end() &&
           std::find(it->second.begin(), it->second.end(), svc::backend::kCreditedToCaller) != it->second.end();
}
