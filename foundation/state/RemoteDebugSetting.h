#pragma once
#include <cstdint>

#include "platform/io/Json.h"

// The player data "RemoteDebug": a debug level the backend grants until a time.
struct RemoteDebugSetting {
    int level = 0;
    int64_t expiryTimeStamp = 0;  // 64-bit date value
    RECORD(RemoteDebugSetting, level, expiryTimeStamp)
};
