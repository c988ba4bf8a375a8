/*
 * Holds the build kind and the debug switches, and registers how to reset them. The kind starts as
 * the one compiled in, and a reset returns to it after SetBuildKind has changed it.
 */
#include "foundation/core/SKUHelper.h"

#include "foundation/core/ResetRegistry.h"

namespace {
#if defined(TOLLYMERE_DEVELOPMENT) && TOLLYMERE_DEVELOPMENT
constexpr SKUHelper::BuildKind kBuilt = SKUHelper::BuildKind::Development;
#else
constexpr SKUHelper::BuildKind kBuilt = SKUHelper::BuildKind::Final;
#endif
}  // namespace

bool SKUHelper::debugTest_GooglePlay = false;
bool SKUHelper::debugTest_iOS = false;
// Constant-initialised, so code that runs before main already sees the right kind.
SKUHelper::BuildKind SKUHelper::buildKind_ = kBuilt;

SKUHelper::BuildKind SKUHelper::BuiltKind() { return kBuilt; }

namespace {
const ResetRegistry::Keep kept{"SKUHelper", SKUHelper::debugTest_GooglePlay, SKUHelper::debugTest_iOS};
// The kind is private, so Keep can't name it here; it goes back through the public setter instead.
const ResetRegistry::Entry kind{"SKUHelper", [] { SKUHelper::SetBuildKind(SKUHelper::BuiltKind()); }};
}  // namespace
