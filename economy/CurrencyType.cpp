/*
 * Rejects None explicitly, because it is itself an enum member.
 */
#include "economy/CurrencyType.h"

bool IsKnownCurrencyType(CurrencyType type) { return type != CurrencyType::None && KXEnumIsMember(type); }
