/*
 * Shows one booster with its two offers, keeps its remaining time current and sells it.
 * InitFromController must run first, since it finds the definition that the other steps depend on
 * and connects the buttons. Update then refreshes the state and the 3D picture, while a button
 * press goes through Press to the server spend, whose reply starts the booster.
 */
#include "economy/Inventory_BoostItem.h"

#include <string>
#include <utility>

#include "economy/BoostersSys.h"
#include "economy/BoostsDB.h"
#include "economy/CurrencySys.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Log.h"

namespace {
void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->text = text;
}
void PlaySound(const DefRef<AudioPlayerDef>& sound) {
    if (auto* s = sound.Get()) s->Play();
}
}  // namespace

int Inventory_BoostItem::GetPriceA() { return RemoteSettings::Settings().boosts_costStandard; }
int Inventory_BoostItem::GetPriceB() { return RemoteSettings::Settings().boosts_costPremium; }
int Inventory_BoostItem::GetTimeMinutesA() { return RemoteSettings::Settings().boosts_timeMinutesStandard; }
int Inventory_BoostItem::GetTimeMinutesB() { return RemoteSettings::Settings().boosts_timeMinutesPremium; }

void Inventory_BoostItem::InitFromController(int index_, BoosterType type, std::function<void(int)> buyFailAction_) {
    buyFailAction = std::move(buyFailAction_);
    index = index_;
    const BoostsDB* db = BoostsDB::Get();
    def = db ? db->GetDefByType(type) : nullptr;
    // Without a definition the buttons are not connected here, and SetStuff, Update, Press and Buy
    // do nothing.
    if (!def) {
        eng::Log::Warning("Inventory_BoostItem: no booster definition of type " +
                          std::to_string(static_cast<int>(type)));
        return;
    }
    SetText(titleText, def->displayName);
    SetText(descriptionText, def->description);
    SetText(priceTextA, std::to_string(GetPriceA()));
    SetText(priceTextB, std::to_string(GetPriceB()));
    SetText(amtTextA, std::to_string(GetTimeMinutesA()) + " minutes");
    SetText(amtTextB, std::to_string(GetTimeMinutesB()) + " minutes");
    eng::Ref<Inventory_BoostItem> self(this);
    if (auto* b = buttonerBuyA.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->ButtonPressedA();
        };
    if (auto* b = buttonerBuyB.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->ButtonPressedB();
        };
    if (auto* image = rawImage.Get()) {
        // Removes the previous picture and hides the image until Update has a new one to show.
        image->texture.clear();
        image->SetEnabled(false);
    }
    SetStuff();
}

void Inventory_BoostItem::SetStuff() {
    if (!def) return;
    SaveState_ActiveBooster* booster = BoostersSys::GetBoosterByType(def->type, true);
    if (!booster) return;
    SetText(textTimeRemaining, booster->GetTimeRemainingString());
    // The booster's own state is brought up to date before isActive is read, so the markers follow
    // the current state.
    booster->UpdateActive();
    const bool active = booster->isActive;
    // The time text is rewritten on each call, but the objects are switched only when the state
    // changes. The known flag lets the first call through even when the booster is inactive, which
    // equals the initial value of shownActive_.
    if (shownActiveKnown_ && shownActive_ == active) return;
    shownActiveKnown_ = true;
    shownActive_ = active;
    for (auto& marker : activeMarkers)
        if (auto* m = marker.Get()) m->SetActive(active);
    if (auto* t = textTimeRemaining.Get()) t->gameObject()->SetActive(active);
}

void Inventory_BoostItem::Update() {
    if (!def) return;
    SetStuff();
    const eng::Prefab prefab = PrefabDB::Resolve(def->threeDeePrefab);
    // The image is enabled only after the picture update reports success, so an empty frame is not
    // shown.
    if (prefab && UpdateGenerated3DPrefab(index, prefab, rawImage.Get(), nullptr))
        if (auto* image = rawImage.Get()) image->SetEnabled(true);
}

// Option A is paid with Coins and option B with Powerups; each takes its price and duration at the
// moment of the press.
void Inventory_BoostItem::ButtonPressedA() { Press(CurrencyType::Coins, GetPriceA(), GetTimeSecondsA(), true); }
void Inventory_BoostItem::ButtonPressedB() { Press(CurrencyType::Powerups, GetPriceB(), GetTimeSecondsB(), false); }

void Inventory_BoostItem::Press(CurrencyType currency, int price, float seconds, bool optionA) {
    if (!canPressBuyButtons || !def) return;
    // A short balance is caught before any server request: the player hears the refusal sound and
    // buyFailAction receives the tab for the missing currency.
    if (!CurrencySys::CanSpendCurrency(currency, price)) {
        if (buyFailAction) buyFailAction(optionA ? kTabWhenShortA : kTabWhenShortB);
        PlaySound(soundBuyNotAvailable);
        return;
    }
    // Blocks both buttons until the reply, so a double press cannot spend twice.
    canPressBuyButtons = false;
    // The spend is the player's money: its answer buys the booster even when this panel has gone
    // with a rebuild or the screen by then.
    eng::Ref<Inventory_BoostItem> self(this);
    // Type and sound are copied, because the reply must not read them from a panel that may no
    // longer exist.
    const BoosterType type = def->type;
    DefRef<AudioPlayerDef> sound = optionA ? soundBuyStandard : soundBuyPremium;
    CurrencySys::TrySpendCurrencyServer(
        currency, price, [self, type, price, seconds, optionA, sound](const TrySpendCurrencyServerResult& result) {
            if (!result.error.empty()) {
                // Released on failure too, or the panel could not buy again.
                if (auto* p = self.Get()) p->canPressBuyButtons = true;
                eng::Log::Info("Error, can't spend currency");
                return;
            }
            // The statistic grows only after a successful spend: a price of 50 for option A adds
            // 50 to CO_spent_on_boosts.
            auto& stats = GameVars::saveState.stats;
            (optionA ? stats.CO_spent_on_boosts : stats.PU_spent_on_boosts) += price;
            BoostersSys::BuyBooster(type, seconds);
            PlaySound(sound);
            if (auto* p = self.Get()) p->canPressBuyButtons = true;
        });
}

// Starts the booster without charging for it; payment is handled in Press.
void Inventory_BoostItem::Buy(float seconds) {
    if (def) BoostersSys::BuyBooster(def->type, seconds);
}
