#pragma once
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/services/backend/Error.h"
#include "platform/services/store/Store.h"

// The real-money store: initialises it with every catalog item as a consumable product, buys a
// product for one caller at a time and reports each completed purchase to the backend, which
// credits it. A purchase stays pending with the store until the backend has accepted its report,
// so a purchase interrupted anywhere is handed over again at the next initialisation.
class IAP : public eng::Behaviour {
public:
    using BuyCallback = std::function<void(bool success, const std::string& error)>;

    static constexpr const char* kGeneratedName = "IAP_Generated";
    static constexpr const char* kNotInitialized = "Not Initialized";
    static constexpr const char* kBusy = "Another purchase is still in progress";
    static constexpr const char* kUndefinedPrice = "$undefined";
    static constexpr int kWaitFrames = 1000;
    // A purchase the store leaves unanswered this long (real seconds) is answered as failed.
    static constexpr float kPurchaseTimeoutSeconds = 60.0f;
    static constexpr const char* kTimedOut = "The store did not answer the purchase";

    static svc::store::Store* m_StoreController;  // set once the store has initialised
    static eng::Ref<IAP> inst;
    static bool hasStartedInitializingPurchasing;
    BuyCallback buyProductCallback;

    static IAP* Inst();
    static bool IsInitialized();

    void Awake() override;
    void Start() override;

    void NotifyBeenLoggedIn();
    void RefreshIAPItems();
    void InitializePurchasing();
    void BuyProductID(const std::string& productId, BuyCallback callback);
    std::string GetLocalizedPrice(const std::string& itemID) const;
    eng::Routine WaitForIAPToInitializeCR();

    // Store callbacks.
    void OnInitialized();
    void OnInitializeFailed(svc::store::InitializationFailureReason reason, const std::string& message);
    svc::store::ProcessingResult ProcessPurchase(const svc::store::PurchaseEvent& purchase);
    void OnPurchaseFailed(const std::string& productId, svc::store::PurchaseFailureReason reason);

    // A refused report whose receipt the backend had already credited to this same player.
    static bool IsCreditedToThisPlayer(const svc::backend::Error& error);

    // Everything as at process start (tests; a restart within one process).
    static void ResetRunState();

private:
    // Answers the caller of purchase number `serial` when it still waits; 0 answers nobody.
    void Answer(bool success, const std::string& error, int serial);
    void ReportToBackend(const svc::store::PurchaseEvent& purchase, int serial);
    // The serial of the caller a store event answers: the one waiting for that product, else 0
    // and nobody (a purchase handed over from an earlier run, or one that came after its time-out).
    int CallerFor(const std::string& productId) const;
    eng::Routine PurchaseTimeoutCR(int serial);
    bool purchaseInFlight_ = false;
    std::string purchaseProductId_;
    int purchaseSerial_ = 0;
};
