#pragma once
#include <optional>
#include <string>
#include <vector>

#include "economy/CurrencyDef.h"
#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"

// The authored map from currency to its definition, kept as two parallel lists in authored order.
struct CurrencyType_CurrencyDef_Dictionary {
    std::vector<CurrencyType> keys;
    std::vector<CurrencyDef> values;
    RECORD(CurrencyType_CurrencyDef_Dictionary, keys, values)

    // The definition of the first entry with that key; none when there is none.
    const CurrencyDef* Find(CurrencyType type) const;
    CurrencyDef* Find(CurrencyType type);
    int Count() const { return static_cast<int>(std::min(keys.size(), values.size())); }
    // Drops entries without a partner, of an unknown type or repeated (one log line each).
    void OnAfterRead();
};

// The currencies: content/defs/CurrencyDB.json.
class CurrencyDB : public DBBase<CurrencyDB> {
public:
    static constexpr const char* kTypeName = "CurrencyDB";
    CurrencyType_CurrencyDef_Dictionary currencyDefs;
    RECORD(CurrencyDB, currencyDefs)

    // The definition of the type; none when the type has none.
    const CurrencyDef* GetCurrencyDef(CurrencyType type) const;
    // The first definition, in map order, whose backend code is exactly this one; none when none is.
    const CurrencyDef* GetCurrencyDefFromPlayfabCurrencyCode(const std::string& code) const;
    // The same walk answering the key. Logs "GetCurrencyTypeFromPlayfabCurrencyCode: Invalid: " + code
    // and answers none when nothing matches.
    std::optional<CurrencyType> GetCurrencyTypeFromPlayfabCurrencyCode(const std::string& code) const;
};
