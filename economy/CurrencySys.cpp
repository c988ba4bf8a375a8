#include "economy/CurrencySys.h"

#include "foundation/state/GameVars.h"

SaveState_CurrencyItem& CurrencySys::GetCurrencyItem(CurrencyType type) {
    auto& list = GameVars::saveState.currency.list;
    for (auto& item : list)
        if (item.currencyType == type) return item;
    list.push_back(SaveState_CurrencyItem{type, 0});
    return list.back();
}
