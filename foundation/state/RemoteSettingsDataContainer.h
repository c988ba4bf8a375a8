#pragma once
#include <cstdint>
#include <string>

#include "foundation/state/RemoteSettingsData2.h"
#include "platform/io/Json.h"

// The two halves of an A/B test of the tuning values, with the time the container was uploaded.
// The title-data value "RS1" is this container's JSON text.
struct RemoteSettingsDataContainer {
    int64_t timeStamp = 0;     // upload time as a 64-bit date value
    std::string dateUploaded;  // display only
    std::string debugOutput;   // in-memory log, never saved
    RemoteSettingsData2 remoteSettingsA;
    RemoteSettingsData2 remoteSettingsB;
    RECORD(RemoteSettingsDataContainer, timeStamp, dateUploaded, remoteSettingsA, remoteSettingsB)

    // Half A for the A/B value 1, half B for every other value (the default -1 gives B).
    const RemoteSettingsData2& GetABData() const;
    const RemoteSettingsData2& GetData_NoABTesting() const { return remoteSettingsA; }
    const RemoteSettingsData2& GetData_NoABTestingB() const { return remoteSettingsB; }
    RemoteSettingsDataContainer Clone() const { return *this; }
    void Log(const std::string& text) { debugOutput += text + "\n"; }
};
