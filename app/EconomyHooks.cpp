/*
 * Fills the static function slots through which the generic UI asks for balances, currency
 * pictures and waiting counts, passing each question on to the economy's classes.
 */
#include "app/EconomyHooks.h"

#include "economy/CurrencyDB.h"
#include "economy/CurrencySys.h"
#include "economy/ItemCollator.h"
#include "foundation/ui/CurrencyHooks.h"
#include "foundation/ui/UI_StandardButtonInfoOverlay.h"

void EconomyHooks::Install() {
    CurrencyHooks::getCurrency = [](CurrencyType type) { return CurrencySys::GetCurrency(type); };
    // The database or the type's definition may be absent; the picture name is then empty.
    CurrencyHooks::getCurrencySprite = [](CurrencyType type) {
        const CurrencyDB* db = CurrencyDB::Get();
        const CurrencyDef* def = db ? db->GetCurrencyDef(type) : nullptr;
        return def ? def->sprite : std::string();
    };
    UI_StandardButtonInfoOverlay::waitingCountByButton = [](StandardButtonType type) {
        return ItemCollator::Test(type);
    };
    UI_StandardButtonInfoOverlay::waitingCountByCategory = [](const std::string& name) {
        return ItemCollator::Test(name);
    };
}
