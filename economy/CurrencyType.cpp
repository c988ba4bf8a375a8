#include "economy/CurrencyType.h"

std::string ToString(CurrencyType type) {
    for (const auto& entry : KXEnumNames(type))
        if (entry.value == type) return entry.name;
    return std::to_string(static_cast<int>(type));
}

bool IsKnownCurrencyType(CurrencyType type) {
    if (type == CurrencyType::None) return false;
    for (const auto& entry : KXEnumNames(type))
        if (entry.value == type) return true;
    return false;
}
