/*
 * Tests in-app purchases from the buy call to the credited balance, with a scripted store on one
 * side and a test backend on the other. A purchase is paid at the store, reported to the backend
 * and finished with the store once credited; until then it stays pending and is handed over again
 * at the next initialisation. The tests script an outcome or a fault first, then buy, then compare
 * the caller's answer, the backend's coins and the store's pending and completed lists.
 * InitStore() has to come before a purchase that should reach the store.
 */
#include "app/GameContent.h"
#include "economy/CatalogSys.h"
#include "economy/IAP.h"
#include "economy/Purchasing_Item_MultiOffer.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_PurchaseFailedPopup.h"
#include "foundation/ui/UI_PurchaseSuccessPopup.h"
#include "platform/ui/Canvas.h"
#include "tests/economy/StoreTestWorld.h"
#include "tests/support/GameRunState.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace ss = svc::store;

namespace {

constexpr const char* kCoins = "currency.coins.1";  // "RM" 99

// The arguments of one purchase callback. Tests hold it in an optional, where empty means that no
// callback has come yet.
struct Answer {
    bool success = false;
    std::string error;
};

// Adds a buy call that waits for its answer, and the coin balance as the backend sees it.
class IAPTest : public StoreBackendTest {
protected:
    // Runs frames until the callback arrives and gives back nothing if maxFrames pass without it.
    // A limit of 1 therefore also checks that the answer comes without waiting for the store.
    std::optional<Answer> Buy(const std::string& productId, int maxFrames = 60) {
        std::optional<Answer> got;
        IAP::Inst()->BuyProductID(productId, [&got](bool ok, const std::string& e) { got = Answer{ok, e}; });
        RunUntil([&got] { return got.has_value(); }, maxFrames);
        return got;
    }
    // Reads the backend and not the game's mirror, since that is where a purchase is credited.
    int CoinsOnBackend() { return backend->Balance(player, "CO"); }
};

TEST_F(IAPTest, FullPurchaseIsReportedAtItsPriceCreditedOnceAndFinishedWithTheStore) {
    // Before initialisation there are no store prices, so the placeholder is returned.
    EXPECT_EQ(IAP::Inst()->GetLocalizedPrice(kCoins), IAP::kUndefinedPrice);
    ASSERT_TRUE(InitStore());
    EXPECT_EQ(services.store->RegisteredProducts().size(), CatalogSys::catalogItems.size());
    // The catalog amount of 99 is in cents.
    EXPECT_EQ(IAP::Inst()->GetLocalizedPrice(kCoins), "$0.99");
    const int before = CoinsOnBackend();
    auto answer = Buy(kCoins);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->success) << answer->error;
    EXPECT_GT(CoinsOnBackend(), before);
    // Credited means finished: the transaction has moved from the pending to the completed list.
    EXPECT_EQ(services.store->CompletedTransactions().size(), 1u);
    EXPECT_TRUE(services.store->PendingTransactions().empty());
    EXPECT_TRUE(eng::Log::Contains("Processing transaction: "));
}

TEST_F(IAPTest, FailureRowsAnswerTheCallerOnceAndKeepUncreditedPurchasesPending) {
    // One failing purchase: arrange prepares the store or the backend just before the buy, and
    // errorPart must occur somewhere in the answer's text. leftPending is true where the store
    // took the payment but nothing was credited, because such a purchase must stay available for a
    // later attempt.
    struct Case {
        const char* name;
        const char* product;  // its own product: the store sells none while one of it is pending
        std::function<void(ss::LocalStore&, svc::backend::LocalServer&)> arrange;
        std::string errorPart;
        bool leftPending;
    };
    const Case cases[] = {
        {"store cancels", kCoins,
         [](ss::LocalStore& store, svc::backend::LocalServer&) { store.ScriptPurchase(Outcome::Cancel()); },
         "OnPurchaseFailed: OnPurchaseFailed: FAIL. Product: 'currency.coins.1', PurchaseFailureReason: UserCancelled",
         false},
        {"payment declined", kCoins,
         [](ss::LocalStore& store, svc::backend::LocalServer&) {
             store.ScriptPurchase(Outcome::Fail(ss::PurchaseFailureReason::PaymentDeclined));
         },
         "PurchaseFailureReason: PaymentDeclined", false},
        {"unknown product", "currency.bingotokens.1",
         [](ss::LocalStore& store, svc::backend::LocalServer&) {
             // The store reports success but the event has lost its product.
             store.ScriptPurchase(Outcome::Succeed([](ss::PurchaseEvent& e) { e.product.reset(); }));
         },
         "Attempted to process purchasewith unknown product. Ignoring", true},
        {"empty receipt", "currency.highrollertokens.1",
         [](ss::LocalStore& store, svc::backend::LocalServer&) {
             // The product is intact here, but without a receipt there is nothing to report to the
             // backend.
             store.ScriptPurchase(Outcome::Succeed([](ss::PurchaseEvent& e) { e.receipt.clear(); }));
         },
         "Attempted to process purchase with no receipt: ignoring", true},
        {"backend refuses the report", "currency.poweruptokens.1",
         [](ss::LocalStore&, svc::backend::LocalServer& server) {
             // The store side succeeds in this row; the failure comes from the backend when the
             // receipt is reported.
             server.InjectFault(
                 "ValidateGooglePlayPurchase",
                 svc::backend::Fault::Backend(svc::backend::ErrorCode::InvalidParams, "receipt refused"));
         },
         "receipt refused", true},
    };
    ASSERT_TRUE(InitStore());
    // Store and backend are kept from row to row, so pending purchases add up: 0, 0, 1, 2, 3 after
    // the rows.
    size_t pending = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = CoinsOnBackend();
        c.arrange(*services.store, *backend);
        auto answer = Buy(c.product);
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(answer->success);
        EXPECT_NE(answer->error.find(c.errorPart), std::string::npos) << answer->error;
        EXPECT_EQ(CoinsOnBackend(), before);
        if (c.leftPending) ++pending;
        EXPECT_EQ(services.store->PendingTransactions().size(), pending);
        EXPECT_TRUE(services.store->CompletedTransactions().empty());
    }
}

TEST_F(IAPTest, NotInitialisedAnswersAtOnceAndAFailedInitialisationIsNotRetried) {
    // InitStore() has not run, so the refusal must arrive within a single frame.
    auto early = Buy(kCoins, 1);
    ASSERT_TRUE(early.has_value());
    EXPECT_EQ(early->error, IAP::kNotInitialized);

    services.store->ScriptInitialize(ss::LocalStore::InitOutcome::Fail(ss::InitializationFailureReason::AppNotKnown));
    EXPECT_FALSE(InitStore());
    EXPECT_TRUE(eng::Log::Contains("OnInitializeFailed InitializationFailureReason:AppNotKnown"));
    // Another login notice after the failure must not start a new attempt.
    IAP::Inst()->NotifyBeenLoggedIn();
    RunFrames(5);
    EXPECT_FALSE(IAP::IsInitialized());
}

TEST_F(IAPTest, SecondBuyWhileTheFirstIsOpenIsRefusedAndTheFirstCallerKeepsItsAnswer) {
    ASSERT_TRUE(InitStore());
    // Keeps the purchase open at the store until AnswerHeld() is called.
    services.store->ScriptPurchase(Outcome::Hold());
    std::optional<Answer> first;
    // Called directly because Buy() would wait for an answer that is not due yet.
    IAP::Inst()->BuyProductID(kCoins, [&first](bool ok, const std::string& e) { first = Answer{ok, e}; });
    RunFrames(3);
    auto second = Buy(kCoins, 1);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->error, IAP::kBusy);
    EXPECT_FALSE(first.has_value());
    // The refused second call must not have replaced the first caller's callback, which receives
    // this outcome.
    services.store->AnswerHeld(Outcome::Succeed());
    ASSERT_TRUE(RunUntil([&first] { return first.has_value(); }));
    EXPECT_TRUE(first->success) << first->error;
}

TEST_F(IAPTest, AStoreThatNeverAnswersTimesOutAndItsLateCompletionIsCreditedLikeAPendingOne) {
    tollymere::RegisterSharedTemplates();
    auto* setup = AddPlainScreenSetup();
    setup->InitFromController();
    ASSERT_TRUE(InitStore());
    const auto* item = CatalogSys::GetCatalogItem("currency.multioffer.1");
    ASSERT_NE(item, nullptr);
    auto* go =
        eng::Instantiate(eng::PrefabRegistry::Get("purchaseItem_Offers_Multi3"), setup->gameObject()->transform());
    auto* panel = go->GetComponent<Purchasing_Item_MultiOffer>();
    panel->InitFromController(setup, 0, *item, true);

    services.store->ScriptPurchase(Outcome::Hold());
    panel->BuyPressed();
    // Stops one second short of the limit; the two seconds after it end one second past it.
    RunSeconds(IAP::kPurchaseTimeoutSeconds - 1);
    EXPECT_EQ(eng::FindObjectOfType<UI_PurchaseFailedPopup>(), nullptr) << "still waiting for the store";
    RunSeconds(2);
    auto* failed = eng::FindObjectOfType<UI_PurchaseFailedPopup>();
    ASSERT_NE(failed, nullptr);
    EXPECT_NE(failed->textError->text.find(IAP::kTimedOut), std::string::npos) << failed->textError->text;

    // The next purchase reaches the store again (which answers for itself while its sheet is open).
    auto next = Buy(kCoins);
    ASSERT_TRUE(next.has_value());
    // Other errors are acceptable here. kBusy would mean that the timed-out purchase still blocks
    // new ones.
    EXPECT_NE(next->error, IAP::kBusy);

    // The store completes the first after all: credited and finished, and nobody is answered twice.
    const int before = CoinsOnBackend();
    ASSERT_TRUE(services.store->HasHeldPurchase());
    services.store->AnswerHeld(Outcome::Succeed());
    // Waits for both effects, since a transaction finished without a credit would lose the
    // player's purchase.
    ASSERT_TRUE(RunUntil([&] { return services.store->PendingTransactions().empty() && CoinsOnBackend() > before; }));
    EXPECT_EQ(services.store->CompletedTransactions().size(), 1u);
    // The panel was already told of the time-out, so the late credit must not open a success
    // popup.
    EXPECT_EQ(eng::FindObjectsOfType<UI_PurchaseSuccessPopup>().size(), 0u);

    auto after = Buy(kCoins);
    ASSERT_TRUE(after.has_value());
    EXPECT_TRUE(after->success) << after->error;
    // The late multi-offer purchase and this coin purchase.
    EXPECT_EQ(services.store->CompletedTransactions().size(), 2u);
}

TEST_F(IAPTest, PurchaseLeftPendingIsCreditedOnceAtTheNextInitialisation) {
    ASSERT_TRUE(InitStore());
    // Limited to one call, so the report made after the restart gets through.
    backend->InjectFault("ValidateGooglePlayPurchase", svc::backend::Fault::ConnectionLost(), 1);
    const int before = CoinsOnBackend();
    auto answer = Buy(kCoins);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->success);
    // Paid for but not credited: the store has to keep it.
    ASSERT_EQ(services.store->PendingTransactions().size(), 1u);

    // The next run: a new store object starts again and is handed the kept purchase.
    eng::DestroyImmediate(IAP::Inst()->gameObject());
    // Only the IAP side starts over. The store and backend objects live on, and with them the
    // pending purchase.
    IAP::ResetRunState();
    ASSERT_TRUE(InitStore());
    ASSERT_TRUE(RunUntil([&] { return services.store->PendingTransactions().empty(); }));
    const int once = CoinsOnBackend();
    EXPECT_GT(once, before);
    EXPECT_EQ(services.store->CompletedTransactions().size(), 1u);
}

TEST_F(IAPTest, APurchaseCreditedButUnansweredIsConfirmedAtTheNextStartAndCanBeBoughtAgain) {
    ASSERT_TRUE(InitStore());
    const int before = CoinsOnBackend();
    // With a lost reply the backend does its work and only the answer goes missing, so the caller
    // sees a failure although the coins are there. A lost connection, as in the test before,
    // leaves the coins uncredited.
    backend->InjectFault("ValidateGooglePlayPurchase", svc::backend::Fault::ReplyLost(), 1);
    auto lost = Buy(kCoins);
    ASSERT_TRUE(lost.has_value());
    EXPECT_FALSE(lost->success);
    const int credited = CoinsOnBackend();
    ASSERT_GT(credited, before) << "the backend acted before its answer was lost";
    ASSERT_EQ(services.store->PendingTransactions().size(), 1u);

    // The next start: the store hands the purchase over again and the backend knows its receipt.
    eng::DestroyImmediate(IAP::Inst()->gameObject());
    IAP::ResetRunState();
    ASSERT_TRUE(InitStore());
    ASSERT_TRUE(RunUntil([&] { return services.store->PendingTransactions().empty(); }));
    EXPECT_EQ(services.store->CompletedTransactions().size(), 1u);
    // The receipt is reported a second time, but the backend recognises it. The purchase is
    // finished without adding coins again.
    EXPECT_EQ(CoinsOnBackend(), credited) << "credited once";
    EXPECT_TRUE(eng::Log::Contains("Purchase already credited to this player: "));

    auto again = Buy(kCoins);
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->success) << again->error;
    // credited - before is the worth of one purchase. With 100 coins before and 150 credited, the
    // new purchase must end at 200, which shows that it is not mistaken for the old receipt.
    EXPECT_EQ(CoinsOnBackend(), credited + (credited - before));
}

TEST_F(IAPTest, AReceiptCreditedToAnotherPlayerStaysRefusedAndPending) {
    ASSERT_TRUE(InitStore());
    svc::backend::Error used = svc::backend::MakeError(svc::backend::ErrorCode::ReceiptAlreadyUsed, "used");
    // The error code alone is not enough: the detail must name the caller. Taking a missing detail
    // or another player for this one would finish a purchase that this player never received.
    EXPECT_FALSE(IAP::IsCreditedToThisPlayer(used));
    used.errorDetails[svc::backend::kCreditedToDetail] = {"Someone"};
    EXPECT_FALSE(IAP::IsCreditedToThisPlayer(used));
    used.errorDetails[svc::backend::kCreditedToDetail] = {svc::backend::kCreditedToCaller};
    EXPECT_TRUE(IAP::IsCreditedToThisPlayer(used));

    // This fault carries no credited-to detail, so it counts as a receipt used by someone else.
    backend->InjectFault("ValidateGooglePlayPurchase",
                         svc::backend::Fault::Backend(svc::backend::ErrorCode::ReceiptAlreadyUsed, "credited already"),
                         1);
    auto refused = Buy(kCoins);
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->success);
    EXPECT_NE(refused->error.find("Purchase report refused"), std::string::npos) << refused->error;
    EXPECT_EQ(services.store->PendingTransactions().size(), 1u);
    EXPECT_TRUE(services.store->CompletedTransactions().empty());
}

TEST_F(IAPTest, WaitForInitialisationEndsAfterOneFrameWhenReadyAndAfterTheLimitOtherwise) {
    // Initialisation never finishes, which leaves the frame limit as the way out of the wait.
    services.store->ScriptInitialize(ss::LocalStore::InitOutcome::Hold());
    IAP::Inst()->NotifyBeenLoggedIn();
    eng::Coroutine never = IAP::Inst()->StartCoroutine(IAP::Inst()->WaitForIAPToInitializeCR());
    // Still running one frame before the limit, ended by the next, so the limit is exact.
    RunFrames(IAP::kWaitFrames - 1);
    EXPECT_TRUE(never.IsRunning());
    RunFrames(1);
    EXPECT_FALSE(never.IsRunning());

    IAP::ResetRunState();
    // The run state has already been reset, so the old object is looked up by its name instead of
    // through Inst().
    eng::DestroyImmediate(eng::Find(IAP::kGeneratedName));
    ASSERT_TRUE(InitStore());
    eng::Coroutine ready = IAP::Inst()->StartCoroutine(IAP::Inst()->WaitForIAPToInitializeCR());
    // Even with the store ready the coroutine gives up one frame before it ends, so callers cannot
    // expect it to finish inside StartCoroutine().
    EXPECT_TRUE(ready.IsRunning());
    RunFrames(1);
    EXPECT_FALSE(ready.IsRunning());
}

TEST_F(IAPTest, AnOfferPanelBuysItsItemAndShowsTheResult) {
    tollymere::RegisterSharedTemplates();
    auto* setup = AddPlainScreenSetup();
    setup->InitFromController();
    eng::GameObject* screen = setup->gameObject();
    ASSERT_TRUE(InitStore());
    const auto* item = CatalogSys::GetCatalogItem("currency.multioffer.1");
    ASSERT_NE(item, nullptr);
    auto* go = eng::Instantiate(eng::PrefabRegistry::Get("purchaseItem_Offers_Multi3"), screen->transform());
    auto* panel = go->GetComponent<Purchasing_Item_MultiOffer>();
    panel->InitFromController(setup, 0, *item, true);
    // The label must show the store's localized price for the same item that the button buys.
    EXPECT_EQ(panel->textBuyPrice->text, "BUY " + IAP::Inst()->GetLocalizedPrice(item->ItemId));

    // The counter lives in the save state, so the test checks its change and not a fixed number.
    const int before = GameVars::saveState.stats.num_purchases_made_popup;
    panel->BuyPressed();
    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_PurchaseSuccessPopup>() != nullptr; }));
    EXPECT_EQ(GameVars::saveState.stats.num_purchases_made_popup, before + 1);
    EXPECT_TRUE(eng::Log::Contains("Buy Product Success"));

    // The same panel is used again, so a finished purchase must leave it able to start another.
    services.store->ScriptPurchase(Outcome::Cancel());
    panel->BuyPressed();
    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_PurchaseFailedPopup>() != nullptr; }));
    EXPECT_NE(eng::FindObjectOfType<UI_PurchaseFailedPopup>()->textError->text.find("UserCancelled"),
              std::string::npos);
    // The cancelled purchase is not counted; the one extra is from the successful purchase above.
    EXPECT_EQ(GameVars::saveState.stats.num_purchases_made_popup, before + 1);
}

}  // namespace
