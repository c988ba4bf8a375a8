/*
 * Expires a booster and describes its remaining time. Call UpdateActive first, since the text
 * trusts the flag and not the clock.
 */
#include "foundation/state/SaveState_ActiveBooster.h"

#include "foundation/core/KXUtils.h"

void SaveState_ActiveBooster::UpdateActive() {
    if (isActive && eng::DateTime::Now() > endTime.Get()) isActive = false;
}

std::string SaveState_ActiveBooster::GetTimeRemainingString() const {
    if (!isActive) return "Inactive";
    return KXUtils::TimeSpan_ToString_DHMS(endTime.Get() - eng::DateTime::Now());
}
