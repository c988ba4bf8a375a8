/*
 * Defines the shared event counter and registers it as a kept value.
 */
#include "backend/PlayFabCustomEvents.h"

#include "foundation/core/ResetRegistry.h"

int PlayFabCustomEvents::customEventCount = 0;

namespace {
const ResetRegistry::Keep kept{"PlayFabCustomEvents", PlayFabCustomEvents::customEventCount};
}  // namespace
