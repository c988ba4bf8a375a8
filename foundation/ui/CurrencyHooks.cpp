#include "foundation/ui/CurrencyHooks.h"

std::function<int(CurrencyType)> CurrencyHooks::getCurrency;
std::function<std::string(CurrencyType)> CurrencyHooks::getCurrencySprite;
