/*
 * Sells and opens two kinds of scratch cards. Setup fills in the counts and placeholder texts,
 * then catalog callbacks replace the placeholders with pack sizes and prices; the premium price
 * also needs the store to be ready. Standard packs are bought with virtual currency through
 * PlayFab, premium ones through the store, and both paths end by recording the cards, refreshing
 * the host screen and removing the spinner. Opening passes the card kind through ScreenTransfer.
 * Since answers can arrive late, callbacks hold references and test them before use.
 */
#include "economy/Inventory_Scratchcard.h"

#include <string>
#include <utility>

#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "economy/CatalogSys.h"
#include "economy/CurrencyDB.h"
#include "economy/IAP.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Log.h"
#include "platform/services/backend/Records.h"

namespace {
// Counts the entries of the bundle, so a pack listing five card entries gives 5; an item that
// isn't a bundle gives 0.
int CardsInPack(const svc::backend::CatalogItem& item) {
    return item.Bundle ? static_cast<int>(item.Bundle->BundledItems.size()) : 0;
}

std::string FunFairTokensCode() {
    const CurrencyDB* db = CurrencyDB::Get();
    const CurrencyDef* def = db ? db->GetCurrencyDef(CurrencyType::FunFairTokens) : nullptr;
    return def ? def->playfabCurrencyCode : "";
}

// The member function is chosen by the caller, so the four buttons share one guarded callback that
// does nothing if the panel is gone.
void Bind(const eng::Ref<Buttoner>& button, eng::Ref<Inventory_Scratchcard> self, void (Inventory_Scratchcard::*fn)()) {
    if (auto* b = button.Get())
        b->clickedCallback = [self, fn] {
            if (auto* p = self.Get()) (p->*fn)();
        };
}

void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->text = text;
}

void SetActive(const eng::Ref<Buttoner>& button, bool active) {
    if (auto* b = button.Get()) b->gameObject()->SetActive(active);
}
}  // namespace

void Inventory_Scratchcard::InitFromController(UI_Screen_Base* controller_, UI_GenericSetup* genericUI_,
                                               int numStandard, int numPremium, bool isInScratchcardScreen_) {
    IAP::Inst()->NotifyBeenLoggedIn();
    controller = controller_;
    genericUI = genericUI_;
    isInScratchcardScreen = isInScratchcardScreen_;
    eng::Ref<Inventory_Scratchcard> self(this);
    Bind(buttonerBuyPremium, self, &Inventory_Scratchcard::BuyPremiumPressed);
    Bind(buttonerOpenPremium, self, &Inventory_Scratchcard::OpenPremiumPressed);
    Bind(buttonerOpen, self, &Inventory_Scratchcard::OpenPressed);
    Bind(buttonerBuy, self, &Inventory_Scratchcard::BuyPressed);

    SetText(amountText, "x" + std::to_string(numStandard));
    SetText(premiumAmountText, "x" + std::to_string(numPremium));
    if (auto* p = premiumPanelGO.Get()) p->SetActive(true);
    if (auto* o = buyOverlayGO.Get()) o->SetActive(true);
    // These placeholders stay up if the catalog has no such pack.
    SetText(buyXMoreText, "...");
    SetText(forYText, "...");
    SetText(buyPremiumCostText, "");
    GetStandardItemCostEtc();

    // The scratch-card screen always offers both open buttons, even at zero cards. Elsewhere a
    // button needs at least one card: with 0 standard and 2 premium, only the premium one shows.
    if (isInScratchcardScreen) {
        SetActive(buttonerOpen, true);
        SetActive(buttonerOpenPremium, true);
        SetPremiumCostText();
    } else {
        SetActive(buttonerOpen, numStandard > 0);
        SetActive(buttonerOpenPremium, numPremium > 0);
        // Run by the manager rather than the panel, so the wait for the store isn't tied to the
        // panel; the coroutine checks the panel afterwards.
        CoroutineManager::Inst()->StartCoroutine(GetPremiumCostTextCR(self));
    }
    StartCoroutine(UpdateJackpotTextCR());
}

void Inventory_Scratchcard::GetStandardItemCostEtc() {
    eng::Ref<Inventory_Scratchcard> self(this);
    // The item is looked up inside the callback because the catalog may not be loaded before then.
    // A pack of 5 entries priced at 50 gives "Buy 5 for" and "50".
    CatalogSys::DownloadCatalogIfNeeded([self] {
        auto* p = self.Get();
        const svc::backend::CatalogItem* item = CatalogSys::GetCatalogItem(kStandardPackID);
        if (!p || !item) return;
        p->amt_standard = CardsInPack(*item);
        eng::Log::Info("Standard scratch-card pack: " + std::to_string(p->amt_standard));
        const auto ff = item->VirtualCurrencyPrices.find("FF");
        p->cost_standard = ff == item->VirtualCurrencyPrices.end() ? 0 : ff->second;
        SetText(p->buyXMoreText, "Buy " + std::to_string(p->amt_standard) + " for");
        SetText(p->forYText, std::to_string(p->cost_standard));
    });
}

// The card count comes from the catalog but the price from the store, which knows the player's
// local currency. Callers outside the scratch-card screen therefore wait for the store first.
void Inventory_Scratchcard::SetPremiumCostText() {
    eng::Ref<Inventory_Scratchcard> self(this);
    CatalogSys::DownloadCatalogIfNeeded([self] {
        auto* p = self.Get();
        const svc::backend::CatalogItem* item = CatalogSys::GetCatalogItem(kPremiumPackID);
        if (!p || !item) return;
        p->amt_premium = CardsInPack(*item);
        SetText(p->buyPremiumCostText,
                "Buy " + std::to_string(p->amt_premium) + " for " + IAP::Inst()->GetLocalizedPrice(kPremiumPackID));
    });
}

eng::Routine Inventory_Scratchcard::GetPremiumCostTextCR(eng::Ref<Inventory_Scratchcard> panel) {
    eng::Routine wait = IAP::Inst()->WaitForIAPToInitializeCR();
    co_await std::move(wait);
    if (auto* p = panel.Get()) p->SetPremiumCostText();
}

// Loops for as long as the panel's coroutine runs, alternating the headline with each currency
// jackpot in the premium tables. Three such prizes make a round of 8 seconds: four texts at 2
// seconds each.
eng::Routine Inventory_Scratchcard::UpdateJackpotTextCR() {
    while (true) {
        SetText(premiumInfoText, "HUGE JACKPOTS");
        // This wait also keeps the loop yielding: with no jackpot to show, it is the only pause in
        // a round, and without it the loop would never return control.
        co_await eng::WaitForSeconds(kTeaserSeconds);
        for (const auto& ref : premiumLootBoxes) {
            const LootBoxTypeDef* table = ref.Get();
            if (!table) continue;
            for (const auto& prize : table->GetItems()) {
                if (!prize.IsJackpot() || !prize.IsCurrency()) continue;
                SetText(premiumInfoText, std::to_string(prize.amount) + " " + prize.GetDisplayName());
                co_await eng::WaitForSeconds(kTeaserSeconds);
            }
        }
    }
}

void Inventory_Scratchcard::BuyPressed() {
    if (auto* ui = genericUI.Get()) ui->ShowSpinner(true);
    eng::Ref<Inventory_Scratchcard> self(this);
    // The host and popup owner are captured instead of the panel, so a finished purchase is still
    // recorded and the spinner removed after the panel has gone.
    eng::Ref<UI_Screen_Base> host = controller;
    eng::Ref<UI_GenericSetup> ui = genericUI;
    // The pack size as known now: the backend's answer may come after the panel is gone.
    const int cards = amt_standard;
    PlayFabHelper::PurchaseUsingVC(kStandardPackID, static_cast<int>(cost_standard), FunFairTokensCode(),
                                   [host, ui, cards](bool success, const svc::backend::Error* error) {
                                       if (success) {
                                           AddToStat(cards);
                                           if (auto* h = host.Get()) h->OnChange();
                                           if (auto* g = ui.Get()) g->ShowSpinner(false);
                                           return;
                                       }
                                       if (auto* g = ui.Get()) {
                                           g->ShowSpinner(false);
                                           g->AddInfoPopup(GenericInfoType::Info, "Error",
                                                           error ? error->errorMessage : "", kErrorPopupSeconds);
                                       }
                                       eng::Log::Info("BuyPressed fail");
                                   });
}

void Inventory_Scratchcard::BuyPremiumPressed() { StartCoroutine(DoBuyPremiumCR()); }

// The spinner goes up before the wait for the store, so the player sees a response to the press
// even while the store is still starting.
eng::Routine Inventory_Scratchcard::DoBuyPremiumCR() {
    if (auto* ui = genericUI.Get()) ui->ShowSpinner(true);
    eng::Routine wait = IAP::Inst()->WaitForIAPToInitializeCR();
    co_await std::move(wait);
    eng::Ref<UI_Screen_Base> host = controller;
    eng::Ref<UI_GenericSetup> ui = genericUI;
    // Read after the wait, so a catalog answer that arrived in the meantime is included in the
    // count.
    const int cards = amt_premium;
    IAP::Inst()->BuyProductID(kPremiumPackID, [host, ui, cards](bool complete, const std::string&) {
        if (complete) {
            AddToPremiumStat(cards);
            if (auto* h = host.Get()) h->OnChange();
            eng::Log::Info("Buy Product Success");
            if (auto* g = ui.Get()) g->ShowSpinner(false);
            return;
        }
        if (auto* g = ui.Get()) {
            g->ShowSpinner(false);
            g->AddInfoPopup(GenericInfoType::Info, "Error", "Scratchcard purchase failed", kErrorPopupSeconds);
        }
        eng::Log::Info("Buy Product Fail");
    });
}

void Inventory_Scratchcard::OpenPressed() { Open(false); }
void Inventory_Scratchcard::OpenPremiumPressed() { Open(true); }

void Inventory_Scratchcard::Open(bool premium) {
    // Set before either branch, because the screen that is refreshed or started next needs to know
    // which kind to show.
    ScreenTransfer::premium_scratchcards = premium;
    // Already on the right screen: a refresh is enough, and starting the scene again is avoided.
    if (isInScratchcardScreen) {
        if (auto* h = controller.Get()) h->OnChange();
        return;
    }
    GlobalUIController::StartScreen(SystemConsts::scene_scratchcards, true);
}

// Keeps the saved total and the posted statistic in step: the save accumulates, while the post
// carries just this purchase's count. Call it once per successful purchase.
void Inventory_Scratchcard::AddToStat(int count) {
    GameVars::saveState.stats.num_scratchers_bought += count;
    GameVars::PostSingleStat("num_scratchcards_bought", count);
}

void Inventory_Scratchcard::AddToPremiumStat(int count) {
    GameVars::saveState.stats.num_premium_scratchers_bought += count;
    GameVars::PostSingleStat("num_premium_scratchcards_bought", count);
}
