#include "economy/CurrencyDB.h"

#include "platform/engine/Log.h"

const CurrencyDef* CurrencyDB::CurrencyType_CurrencyDef_Dictionary::Find(CurrencyType type) const {
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i)
        if (keys[i] == type) return &values[i];
    return nullptr;
}

const CurrencyDef* CurrencyDB::GetCurrencyDefFromPlayfabCurrencyCode(const std::string& code) const {
    for (size_t i = 0; i < currencyDefs.keys.size() && i < currencyDefs.values.size(); ++i)
        if (currencyDefs.values[i].playfabCurrencyCode == code) return &currencyDefs.values[i];
    return nullptr;
}

std::optional<CurrencyType> CurrencyDB::GetCurrencyTypeFromPlayfabCurrencyCode(const std::string& code) const {
    for (size_t i = 0; i < currencyDefs.keys.size() && i < currencyDefs.values.size(); ++i)
        if (currencyDefs.values[i].playfabCurrencyCode == code) return currencyDefs.keys[i];
    eng::Log::Error("GetCurrencyTypeFromPlayfabCurrencyCode: Invalid: " + code);
    return std::nullopt;
}
