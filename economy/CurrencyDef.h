#pragma once
#include <string>

#include "economy/CurrencyType.h"
#include "platform/engine/Math.h"
#include "platform/io/Json.h"
#include "platform/io/MathRecords.h"

// One currency as authored: its look, its codes and whether the backend holds the true balance.
// The sprite and the material are referenced by their asset names.
struct CurrencyDef {
    std::string displayName;
    std::string sprite;
    eng::Color color = eng::Color::white();
    std::string genericMaterial;
    std::string playfabCurrencyCode;
    std::string localCurrencyCode;
    CurrencyType currencyType = CurrencyType::None;
    bool isServerCurrency = false;
    RECORD(CurrencyDef, displayName, sprite, color, genericMaterial, playfabCurrencyCode, localCurrencyCode,
           currencyType, isServerCurrency)

    const std::string& GetCurrencyID() const { return isServerCurrency ? playfabCurrencyCode : localCurrencyCode; }
    bool IsServerCurrency() const { return isServerCurrency; }
    bool IsLocalCurrency() const { return !isServerCurrency; }
};
