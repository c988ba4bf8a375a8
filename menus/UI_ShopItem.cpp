/*
 * Draws one shop item and carries a press through to ownership. InitFromController binds the
 * definition and the buttons, Refresh paints price, lock and selection, and ButtonPressed goes by
 * lock, payment kind and ownership to one of two buying paths or to selection. Both buying paths
 * finish in callbacks that may arrive after the widget is gone, so they hold the item's id by
 * value and look the widget up again before touching it. A successful purchase or selection ends
 * in Changed, which hands control to the owner's callback; nothing here calls Refresh itself.
 */
#include "menus/UI_ShopItem.h"

#include <string>

#include "backend/PlayFabHelper.h"
#include "economy/CatalogSys.h"
#include "economy/CurrencyDB.h"
#include "economy/CurrencySys.h"
#include "economy/IAP.h"
#include "economy/PurchasingSys.h"
#include "economy/ShopItemSys.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "menus/BingoAnimationInShopPrefab.h"
#include "platform/engine/Log.h"
#include "platform/services/backend/Records.h"

namespace {

void Play(const DefRef<AudioPlayerDef>& sound) {
    if (AudioPlayerDef* def = sound.Get()) def->Play();
}

// An unassigned reference is skipped, so a prefab may leave out parts it doesn't use.
void Show(const eng::Ref<eng::GameObject>& go, bool show) {
    if (auto* g = go.Get()) g->SetActive(show);
}

// Null without the currency database; Refresh then falls back to an empty sprite and label.
const CurrencyDef* Currency(CurrencyType type) {
    const CurrencyDB* db = CurrencyDB::Get();
    return db ? db->GetCurrencyDef(type) : nullptr;
}

// What a paid purchase leaves in the save state, whether or not the item is still on screen: the
// server has taken the price (or the store the money), so the item must survive a quit right after.
void KeepPaidItem(const std::string& id) {
    // Ownership and selection are set first, so that the one save after them comes when both are
    // in place.
    ShopItemSys::SetShopItemOwned(id);
    ShopItemSys::SetShopItemSelected(id, true, true);
    GameVars::LocalSave();
}

}  // namespace

void UI_ShopItem::InitFromController(int itemIndex, const ShopItemDef* itemDef, std::function<void()> changeAction,
                                     UI_GenericSetup* setup) {
    index = itemIndex;
    def = itemDef;
    onChangeCB = std::move(changeAction);
    genericUI = setup;
    // The button callbacks look the widget up at each press instead of capturing this, so a press
    // after its destruction does nothing.
    eng::Ref<UI_ShopItem> self(this);
    if (auto* b = buttoner.Get())
        b->AddButton([self] {
            if (auto* s = self.Get()) s->ButtonPressed();
        });
    // Every item shows its 3D model; the picture fills in once the model is rendered.
    if (auto* image = rawImage.Get()) image->texture.clear();
    if (auto* sound = buttonPlaySound.Get()) {
        // The sound button appears only for daubers that name a sound; for other items it is
        // hidden and gets no handler.
        const bool hasSound = def && def->IsDauber() && !def->dauberSound.empty();
        sound->gameObject()->SetActive(hasSound);
        if (hasSound)
            sound->AddButton([self] {
                if (auto* s = self.Get()) s->PlayDauberSoundPressed();
            });
    }
}

void UI_ShopItem::Refresh() {
    // There is nothing to draw until InitFromController has supplied a definition.
    if (!def) return;
    Show(fullSizeGO, def->dauberUseFullCard);
    if (auto* t = titleText.Get()) t->text = def->displayName;
    // The store supplies this price as finished text, so no currency icon goes with it. No balance
    // is checked either: the buy button shows and the can't-afford panel stays hidden.
    if (def->IsRealMoney()) {
        if (auto* icon = currencyImage.Get()) icon->gameObject()->SetActive(false);
        IAP* store = IAP::Inst();
        if (auto* t = priceText.Get())
            t->text = store ? store->GetLocalizedPrice(def->realMoneyID) : IAP::kUndefinedPrice;
        Show(cantAffordGO, false);
        Show(buttonBuyGO, true);
    } else {
        const std::string price = std::to_string(def->price);
        const CurrencyDef* currency = Currency(def->currency);
        // Both layouts get the price and the icon, since the balance check below decides which of
        // the two is seen.
        for (auto* t : {priceText.Get(), priceTextCantAfford.Get()})
            if (t) t->text = price;
        for (auto* icon : {currencyImage.Get(), currencyImageCantAfford.Get()})
            if (icon) {
                icon->gameObject()->SetActive(true);
                icon->sprite = currency ? currency->sprite : "";
                icon->label = currency ? currency->displayName : "";  // what the terminal shows
            }
        const bool affordable = CurrencySys::CanSpendCurrency(def->currency, def->price);
        Show(buttonBuyGO, affordable);
        Show(cantAffordGO, !affordable);
    }
    const bool premium = def->quality == ShopItemQuality::Premium;
    if (auto* bg = backgroundPremium.Get()) bg->SetEnabled(premium);
    if (auto* bg = backgroundStandard.Get()) bg->SetEnabled(!premium);
    // Must follow the price branches, which switch these panels on: an owned item shows neither of
    // them, whatever the balance.
    if (ShopItemSys::IsShopItemOwned(def->uniqueIDString)) {
        Show(buttonBuyGO, false);
        Show(cantAffordGO, false);
    }
    Show(selectedGO, ShopItemSys::IsShopItemSelected(def->uniqueIDString));
    const bool locked = ShopItemSys::IsShopItemLocked(*def);
    Show(lockGO, locked);
    if (locked) {
        // Games still to play: with unlockAfter at 10 and 9 games played, left is 1 and the text
        // ends in "1 more game."; with 7 played it is 3 and the plural is used.
        const int left = def->unlockAfter - GameVars::saveState.progress.numGamesPlayed;
        const char* unit = left == 1 ? " more game." : " more games.";
        if (auto* t = unlockText.Get()) t->text = "Unlocked after " + std::to_string(left) + unit;
    } else if (auto* image = rawImage.Get()) {
        image->color = eng::Color::white();
    }
}

void UI_ShopItem::ButtonPressed() {
    // canPressButton is false while a currency purchase waits for the server, so a second press
    // can't start a second spend.
    if (!canPressButton || !def) return;
    if (ShopItemSys::IsShopItemLocked(*def)) {
        Play(cantBuySound);
        return;
    }
    eng::Log::Info("Clicked " + def->displayName);
    // Ownership is looked up before either payment path, so pressing an owned item selects it and
    // charges nothing.
    const bool owned = ShopItemSys::IsShopItemOwned(def->uniqueIDString);
    if (def->IsRealMoney()) {
        eng::Log::Info("Real Money Item Clicked");
        if (owned)
            SelectOwned();
        else
            BuyWithRealMoney();
        return;
    }
    if (owned)
        SelectOwned();
    else
        BuyWithCurrency();
}

void UI_ShopItem::BuyWithRealMoney() {
    // The catalog is downloaded anew after the purchase, so the item is kept by value.
    svc::backend::CatalogItem item;
    // Without a catalog entry the item stays default-constructed, and PurchaseSuccess or
    // PurchaseFail receives it that way.
    if (const auto* found = CatalogSys::GetCatalogItem(def->realMoneyID)) item = *found;
    if (auto* ui = genericUI.Get()) ui->ShowSpinner(true);
    eng::Ref<UI_ShopItem> self(this);
    eng::Ref<UI_GenericSetup> ui(genericUI);
    // The id is copied so that the purchase can be recorded without reading the widget, which may
    // be gone when the store answers.
    const std::string id = def->uniqueIDString;
    IAP* store = IAP::Inst();
    if (!store) return;
    store->BuyProductID(def->realMoneyID, [self, ui, id, item](bool success, const std::string& error) {
        if (!success) {
            if (auto* g = ui.Get()) {
                g->ShowSpinner(false);
                PurchasingSys::PurchaseFail(g, item, error);
            }
            eng::Log::Info("Buy Product Fail");
            return;
        }
        eng::Log::Info("Buy Product Success");
        // Serves both outcomes of the inventory download. The store has already reported success
        // by then, so a failed download must not cost the player the item.
        auto finish = [self, ui, id, item] {
            if (auto* g = ui.Get()) {
                g->ShowSpinner(false);
                PurchasingSys::PurchaseSuccess(g, item, nullptr, false);
            }
            KeepPaidItem(id);
            // Only the sound and the change callback need the widget; the item has been recorded
            // by this point.
            if (auto* s = self.Get()) {
                Play(s->boughtSound);
                s->Changed();
            }
        };
        // The steps form a chain: the catalog download's callback starts the inventory request,
        // and either callback of that request runs finish. The spinner stays up until the chain
        // ends.
        PlayFabHelper::DownloadCatalog_Timed([finish] {
            PlayFabHelper::DownloadUserInventoryAfterAction(
                [finish](const svc::backend::GetUserInventoryResult&) { finish(); },
                [finish](const svc::backend::Error&) { finish(); });
        });
    });
}

void UI_ShopItem::BuyWithCurrency() {
    // The local balance is checked first, so a press without enough currency plays a sound and
    // sends no spend request.
    if (!CurrencySys::CanSpendCurrency(def->currency, def->price)) {
        Play(cantBuySound);
        return;
    }
    // Presses are blocked until the server answers. The callback lifts the block before it looks
    // at the error, so a failed spend can be tried again.
    canPressButton = false;
    eng::Ref<UI_ShopItem> self(this);
    const std::string id = def->uniqueIDString;
    // Currency and price are copied for the callback: the statistics must add the amount that was
    // sent, even if the widget no longer exists.
    const CurrencyType currency = def->currency;
    const int price = def->price;
    CurrencySys::TrySpendCurrencyServer(currency, price,
                                        [self, id, currency, price](const TrySpendCurrencyServerResult& r) {
                                            auto* s = self.Get();
                                            if (s) s->canPressButton = true;
                                            // An error ends the purchase here, with nothing
                                            // counted, granted or saved.
                                            if (!r.error.empty()) return;
                                            // The counters go up before KeepPaidItem, so that its
                                            // save comes after them. An item for 500 coins adds
                                            // 500 to CO_spent_on_shop; a currency other than these
                                            // two leaves both counters alone.
                                            if (currency == CurrencyType::Coins)
                                                GameVars::saveState.stats.CO_spent_on_shop += price;
                                            if (currency == CurrencyType::BingoTokens)
                                                GameVars::saveState.stats.BT_spent_on_shop += price;
                                            KeepPaidItem(id);
                                            if (s) {
                                                Play(s->boughtSound);
                                                s->Changed();
                                            }
                                        });
}

void UI_ShopItem::SelectOwned() {
    ShopItemSys::SetShopItemSelected(def->uniqueIDString, true, true);
    Play(selectedSound);
    Changed();
}

void UI_ShopItem::Changed() {
    // The owner may pass no callback, and calling an empty std::function would throw.
    if (onChangeCB) onChangeCB();
}

void UI_ShopItem::PlayDauberSoundPressed() {
    if (def) Play(DefRef<AudioPlayerDef>(def->dauberSound));
}

void UI_ShopItem::Update() {
    // An item whose prefab isn't registered skips the 3D step. The test runs again at each Update,
    // so a prefab registered later is still picked up.
    if (def && !def->threeDeePrefab.empty() && eng::PrefabRegistry::Has(def->threeDeePrefab)) {
        const bool created =
            UpdateGenerated3DPrefab(index, eng::PrefabRegistry::Get(def->threeDeePrefab), rawImage.Get(), transform());
        // The popup preview is set up only when the call above returns true, not on each frame,
        // which would keep initialising the same instance again.
        if (created && def->UsesBingoPopup())
            if (auto* r = prefabInstance.Get())
                if (auto* preview = r->gameObject()->GetComponent<BingoAnimationInShopPrefab>())
                    preview->InitFromController(def->bingoPopupAnimation);
    }
    // SetActive is called only when the visibility differs from the current state, not on each
    // frame.
    if (auto* inner = innerGO.Get())
        if (inner->activeSelf() != IsVisible()) inner->SetActive(IsVisible());
}
