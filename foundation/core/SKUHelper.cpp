#include "foundation/core/SKUHelper.h"

#include "foundation/core/ResetRegistry.h"

bool SKUHelper::debugTest_GooglePlay = false;
bool SKUHelper::debugTest_iOS = false;

namespace {
const ResetRegistry::Keep kept{"SKUHelper", SKUHelper::debugTest_GooglePlay, SKUHelper::debugTest_iOS};
}  // namespace
