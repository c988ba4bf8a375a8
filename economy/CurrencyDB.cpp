/*
 * Finds currency definitions by walking two parallel lists, where index i in keys belongs to index
 * i in values. OnAfterRead brings the lists to equal length with known, unrepeated keys, and the
 * lookups by type or by backend code rely on that pairing. The pointers they return point into
 * values, so they hold only while that list is unchanged.
 */
#include "economy/CurrencyDB.h"

#include <algorithm>

#include "platform/engine/Log.h"

const CurrencyDef* CurrencyType_CurrencyDef_Dictionary::Find(CurrencyType type) const {
    const int n = Count();
    for (int i = 0; i < n; ++i)
        if (keys[static_cast<size_t>(i)] == type) return &values[static_cast<size_t>(i)];
    return nullptr;
}

CurrencyDef* CurrencyType_CurrencyDef_Dictionary::Find(CurrencyType type) {
    // Goes through the const overload to keep one search loop; casting const away again is allowed
    // because this object is not const.
    return const_cast<CurrencyDef*>(std::as_const(*this).Find(type));
}

void CurrencyType_CurrencyDef_Dictionary::OnAfterRead() {
    if (keys.size() != values.size()) {
        eng::Log::Error("CurrencyDB: " + std::to_string(keys.size()) + " keys but " + std::to_string(values.size()) +
                        " definitions; the entries without a partner are dropped");
    }
    // Kept pairs are collected in order and replace both lists at the end, so the indexes stay
    // matched. With keys Coins, Coins, HighRoller and two values, Count is 2: the first Coins
    // stays, the second is dropped as a repeat and HighRoller has no partner.
    std::vector<CurrencyType> keptKeys;
    std::vector<CurrencyDef> keptValues;
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        CurrencyType key = keys[static_cast<size_t>(i)];
        if (!IsKnownCurrencyType(key)) {
            eng::Log::Error("CurrencyDB: entry " + std::to_string(i) + " has the unknown currency " + ToString(key) +
                            "; dropped");
            continue;
        }
        if (std::find(keptKeys.begin(), keptKeys.end(), key) != keptKeys.end()) {
            eng::Log::Error("CurrencyDB: " + ToString(key) + " is listed twice; the later entry is dropped");
            continue;
        }
        keptKeys.push_back(key);
        keptValues.push_back(values[static_cast<size_t>(i)]);
    }
    keys = std::move(keptKeys);
    values = std::move(keptValues);
}

const CurrencyDef* CurrencyDB::GetCurrencyDef(CurrencyType type) const { return currencyDefs.Find(type); }

// A definition without a backend code (a local currency) answers to no code, not to "".
const CurrencyDef* CurrencyDB::GetCurrencyDefFromPlayfabCurrencyCode(const std::string& code) const {
    if (code.empty()) return nullptr;
    const int n = currencyDefs.Count();
    for (int i = 0; i < n; ++i)
        if (currencyDefs.values[static_cast<size_t>(i)].playfabCurrencyCode == code)
            return &currencyDefs.values[static_cast<size_t>(i)];
    return nullptr;
}

std::optional<CurrencyType> CurrencyDB::GetCurrencyTypeFromPlayfabCurrencyCode(const std::string& code) const {
    // An empty code makes the count 0, which skips the walk and ends in the same error and empty
    // result as an unmatched code.
    const int n = code.empty() ? 0 : currencyDefs.Count();
    for (int i = 0; i < n; ++i)
        if (currencyDefs.values[static_cast<size_t>(i)].playfabCurrencyCode == code)
            return currencyDefs.keys[static_cast<size_t>(i)];
    eng::Log::Error("GetCurrencyTypeFromPlayfabCurrencyCode: Invalid: " + code);
    return std::nullopt;
}
