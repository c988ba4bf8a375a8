#pragma once
#include <optional>
#include <string>
#include <vector>

#include "economy/CurrencyDef.h"
#include "economy/CurrencyType.h"
#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"

// The currency definitions: content/defs/CurrencyDB.json.
class CurrencyDB : public DBBase<CurrencyDB> {
public:
    static constexpr const char* kTypeName = "CurrencyDB";

    // The map from currency to definition, kept as two parallel lists in authored order.
    struct CurrencyType_CurrencyDef_Dictionary {
        std::vector<CurrencyType> keys;
        std::vector<CurrencyDef> values;
        RECORD(CurrencyType_CurrencyDef_Dictionary, keys, values)
        const CurrencyDef* Find(CurrencyType type) const;
    };

    CurrencyType_CurrencyDef_Dictionary currencyDefs;
    RECORD(CurrencyDB, currencyDefs)

    // The definition of a currency; none when it has none.
    const CurrencyDef* GetCurrencyDef(CurrencyType type) const { return currencyDefs.Find(type); }
    // The first definition, in map order, whose backend code is exactly the code; none otherwise.
    const CurrencyDef* GetCurrencyDefFromPlayfabCurrencyCode(const std::string& code) const;
    // The currency of that backend code; none (with an error line) when no definition carries it.
    std::optional<CurrencyType> GetCurrencyTypeFromPlayfabCurrencyCode(const std::string& code) const;
};
