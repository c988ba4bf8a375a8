#pragma once
#include <string>

#include "economy/BoosterType.h"
#include "foundation/state/SerializableDateTime.h"
#include "platform/io/Json.h"

// A timed booster. Boosters run on the device clock, not the server clock.
struct SaveState_ActiveBooster {
    BoosterType type = BoosterType::TicketBonus;
    SerializableDateTime startTime;
    SerializableDateTime endTime;
    bool isActive = false;
    RECORD(SaveState_ActiveBooster, type, startTime, endTime, isActive)

    // Clears the flag once the device's local now is past the end.
    void UpdateActive();
    // "Inactive", or the time left as days:hours:minutes:seconds text.
    std::string GetTimeRemainingString() const;
};
