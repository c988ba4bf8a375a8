/*
 * Holds the two currency hooks and lists them with the reset registry as state to keep.
 */
#include "foundation/ui/CurrencyHooks.h"

#include "foundation/core/ResetRegistry.h"

std::function<int(CurrencyType)> CurrencyHooks::getCurrency;
std::function<std::string(CurrencyType)> CurrencyHooks::getCurrencySprite;

namespace {
const ResetRegistry::Keep kept{"CurrencyHooks", CurrencyHooks::getCurrency, CurrencyHooks::getCurrencySprite};
}  // namespace
