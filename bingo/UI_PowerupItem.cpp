/*
 * Runs a slot of the power-up popup, from the press of a buy button through the server's answer to
 * the reveal of a randomly drawn type. Buy checks the popup's lock and the balance, locks the
 * popup while the server is asked, then raises the shared buy level, draws a type and starts the
 * reveal. Update redraws the model, name and button texts from powerupType, which the reveal steps
 * through. InitFromController has to come first, since it sets the popup and wires the buttons.
 * The callbacks and the reveal hold eng::Ref handles and look the objects up again, because the
 * screen may be gone by then.
 */
#include "bingo/UI_PowerupItem.h"

#include <string>

#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoGameplaySettings.h"
#include "bingo/UI_PowerupsPopup.h"
#include "economy/CurrencySys.h"
#include "economy/PowerupSys.h"
#include "economy/PowerupsDB.h"
#include "foundation/anim/Animer.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"

namespace {
void PlaySound(const DefRef<AudioPlayerDef>& sound) {
    if (AudioPlayerDef* s = sound.Get()) s->Play();
}
void Show(const eng::Ref<eng::GameObject>& go, bool show) {
    if (auto* g = go.Get()) g->SetActive(show);
}
}  // namespace

// Leaves the slot on QuestionMark rather than None. Both count as empty, so SelectedPowerups skips
// the slot, but Update returns early for None and looks up a definition to preview for
// QuestionMark.
void UI_PowerupItem::InitFromController(UI_PowerupsPopup* popup, int slotIndex, std::function<void(int)> buyFail) {
    index = slotIndex;
    controller = popup;
    buyFailAction = std::move(buyFail);
    powerupType = PowerupType::None;
    if (auto* t = powerupName.Get()) t->text = "Powerup name";
    Show(powerupNamePanel, false);
    eng::Ref<UI_PowerupItem> self(this);
    if (auto* b = buttonBuyStandard.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->BuyStandardPressed();
        };
    if (auto* b = buttonBuyPremium.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->BuyPremiumPressed();
        };
    Show(notSelectedGO, true);
    Show(powerupGO, false);
    powerupType = PowerupType::QuestionMark;
    SelectPowerup();
    if (auto* a = buyOverlayAnimer.Get()) a->EvaluateAtStart();
    // On a new slot the remembered type and costs are still -99999, so this call writes the labels
    // and both prices.
    SetButtonText();
}

void UI_PowerupItem::Update() {
    // Comes before the early returns because the buy level is shared: a purchase in another slot
    // changes this slot's prices too, whatever this slot holds.
    SetButtonText();
    if (powerupType == PowerupType::None) return;
    const PowerupsDB* db = PowerupsDB::Get();
    const PowerupDef* def = db ? db->GetDefByType(powerupType) : nullptr;
    if (!def) return;
    UpdateGenerated3DPrefab(index, eng::PrefabRegistry::Get(def->uiPrefab), rawImage.Get(), transform());
    if (auto* t = powerupName.Get()) t->text = def->displayName;
}

// In the second half of a reveal powerupType is the question mark, so the drawn type is read from
// selectedPowerupTypeWhileChoosing instead. In the first half isChoosing is still false and the
// slot's former type is returned.
PowerupType UI_PowerupItem::GetSelectedPowerupType() const {
    return isChoosing ? selectedPowerupTypeWhileChoosing : powerupType;
}

// Without a popup the price is that of buy level 0.
int UI_PowerupItem::GetStandardCost() const {
    auto* popup = controller.Get();
    return BingoGameplaySettings::GetPowerupCostStandard(popup ? popup->GetBuyLevel() : 0);
}

int UI_PowerupItem::GetPremiumCost() const {
    auto* popup = controller.Get();
    return BingoGameplaySettings::GetPowerupCostPremium(popup ? popup->GetBuyLevel() : 0);
}

PowerupType UI_PowerupItem::GetRandomPowerupType_Standard() { return PowerupSys::GetRandomPowerup(0); }
PowerupType UI_PowerupItem::GetRandomPowerupType_Premium() { return PowerupSys::GetRandomPowerup(1); }

void UI_PowerupItem::Buy(bool premium) {
    UI_PowerupsPopup* popup = controller.Get();
    if (!popup || !popup->CanPressBuyButtons()) return;
    // Taken once at the press and captured below, so the amount charged and the amount added to
    // the statistics are the same number.
    const int price = premium ? GetPremiumCost() : GetStandardCost();
    const CurrencyType currency = premium ? CurrencyType::Powerups : CurrencyType::Coins;
    if (!CurrencySys::CanSpendCurrency(currency, price)) {
        // The number is the purchase overlay's tab: 2 for power-up tokens, 1 for coins. The popup
        // is not locked yet at this point, so the player can press again after topping up.
        if (buyFailAction) buyFailAction(premium ? 2 : 1);
        return;
    }
    // Locks the buy buttons of the whole popup, not just this slot, until the answer arrives. It
    // is set before the request so that the callback's release cannot come first and leave the
    // popup locked.
    popup->SetCanPressBuyButtons(false);
    eng::Ref<UI_PowerupItem> self(this);
    eng::Ref<UI_PowerupsPopup> owner(popup);
    CurrencySys::TrySpendCurrencyServer(
        currency, price, [self, owner, premium, price](const TrySpendCurrencyServerResult& r) {
            UI_PowerupsPopup* p = owner.Get();
            // Released before the error is examined, so a refused purchase does not leave the
            // popup locked.
            if (p) p->SetCanPressBuyButtons(true);
            if (!r.error.empty()) {
                eng::Log::Warning("Error, can't spend currency");
                return;
            }
            // The coins are gone whatever became of the screen, so the statistics count them.
            auto& stats = GameVars::saveState.stats;
            if (premium) {
                stats.powerups_premium += 1;
                stats.PU_spent_on_powerups += price;
            } else {
                stats.powerups_standard += 1;
                stats.CO_spent_on_powerups += price;
            }
            UI_PowerupItem* item = self.Get();
            if (!p || !item) {
                eng::Log::Warning("A power-up was paid for after its screen was left");
                return;
            }
            // Raised after a paid purchase, so a failed one costs the same when tried again. The
            // next price rises to the new level in all the slots, as they read it from the popup.
            p->IncrementBuyLevel();
            if (premium)
                ++BingoGameResultTally::num_premium_powerups;
            else
                ++BingoGameResultTally::num_standard_powerups;
            const PowerupType drawn = premium ? GetRandomPowerupType_Premium() : GetRandomPowerupType_Standard();
            // The popup's lock was released above, so from here this flag is what keeps IsBusy
            // true and holds Continue back until the reveal ends.
            item->isDrawing = true;
            CoroutineManager::Inst()->StartCoroutine(StartSelectPowerup(self, drawn));
            PlaySound(premium ? item->buyPremiumSound : item->buyStandardSound);
        });
}

void UI_PowerupItem::ShowBuyButtons(bool show) {
    if (auto* b = buttonBuyStandard.Get()) b->gameObject()->SetActive(show);
    if (auto* b = buttonBuyPremium.Get()) b->gameObject()->SetActive(show);
}

// Two waits of 0.5 seconds make the reveal last about a second. The slot is looked up again after
// each wait, because it may have been destroyed in between.
eng::Routine UI_PowerupItem::StartSelectPowerup(eng::Ref<UI_PowerupItem> item, PowerupType newOne) {
    if (auto* s = item.Get()) {
        s->isDrawing = true;
        s->ShowBuyButtons(false);
        Show(s->powerupNamePanel, false);
        PlaySound(s->spinnerSound);
        if (auto* a = s->buyOverlayAnimer.Get()) a->PlayAnimer();
    }
    co_await eng::WaitForSeconds(kDrawStepSeconds);
    if (auto* s = item.Get()) {
        // From here GetSelectedPowerupType answers with newOne, although the slot still shows the
        // question mark.
        s->isChoosing = true;
        s->powerupType = PowerupType::QuestionMark;
        s->selectedPowerupTypeWhileChoosing = newOne;
        s->DestroyPrefabInstance();  // the question mark's model is made afresh
    }
    co_await eng::WaitForSeconds(kDrawStepSeconds);
    auto* s = item.Get();
    if (!s) co_return;
    s->powerupType = s->selectedPowerupTypeWhileChoosing;
    s->DestroyPrefabInstance();  // and then the drawn one's
    if (auto* p = s->selectedParticles.Get()) {
        p->Stop();
        p->Play();
    }
    PlaySound(s->particlesSound);
    s->ShowBuyButtons(true);
    Show(s->powerupNamePanel, true);
    s->isChoosing = false;
    // Cleared last: a waiting Continue moves on once this is false, and by then powerupType holds
    // the drawn type.
    s->isDrawing = false;
}

void UI_PowerupItem::SelectPowerup() {
    Show(powerupGO, true);
    Show(notSelectedGO, false);
}

// Rewrites texts only when the type or a cost differs from the one last shown, as it runs from
// Update. A second draw passes through QuestionMark, which sets the label back to "Try" for half a
// second, but the buttons are hidden then.
void UI_PowerupItem::SetButtonText() {
    if (powerupType != oldpowerupType) {
        oldpowerupType = powerupType;
        const char* label = IsEmpty(powerupType) ? "Try" : "Re-Try";
        if (auto* t = buyStandardText.Get()) t->text = label;
        if (auto* t = buyPremiumText.Get()) t->text = label;
    }
    const int standard = GetStandardCost();
    const int premium = GetPremiumCost();
    if (standard != oldStandardCost || premium != oldPremiumCost) {
        oldStandardCost = standard;
        oldPremiumCost = premium;
        if (auto* t = buyStandardAmtText.Get()) t->text = std::to_string(standard);
        if (auto* t = buyPremiumAmtText.Get()) t->text = std::to_string(premium);
    }
}
