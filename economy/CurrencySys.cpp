#include "economy/CurrencySys.h"

#include "economy/CurrencyDB.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Log.h"

SaveState_CurrencyItem& CurrencySys::GetCurrencyItem(CurrencyType type) {
    auto& list = GameVars::saveState.currency.list;
    for (auto& item : list)
        if (item.currencyType == type) return item;
    list.push_back(SaveState_CurrencyItem{type, 0});
    return list.back();
}

void CurrencySys::SetLocalCurrencyFromNetwork(const std::string& code, int amount) {
    const CurrencyDB* db = CurrencyDB::Get();
    if (!db) {
        eng::Log::Error("SetLocalCurrencyFromNetwork: no currency database; " + code + " not set");
        return;
    }
    if (auto type = db->GetCurrencyTypeFromPlayfabCurrencyCode(code)) SetCurrencyLocal(*type, amount);
}

SaveState_CurrencyItem* CurrencySys::GetCurrencyItemByPlayfabType(const std::string& code) {
    const CurrencyDB* db = CurrencyDB::Get();
    if (!db) return nullptr;
    auto type = db->GetCurrencyTypeFromPlayfabCurrencyCode(code);
    return type ? &GetCurrencyItem(*type) : nullptr;
}
