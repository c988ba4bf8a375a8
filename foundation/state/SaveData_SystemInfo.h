#pragma once
#include <string>

#include "platform/io/Json.h"

struct SaveData_SystemInfo {
    std::string timeStamp;       // server time of the last local save, as date text
    int gameBuildVersion = -1;   // build number at the last local save
    int abTestValue = -1;        // 1 selects tuning half A, anything else half B
    int graphicsDeviceType = 4;  // the platform's graphics-API code; 4 is no graphics device
    RECORD(SaveData_SystemInfo, timeStamp, gameBuildVersion, abTestValue, graphicsDeviceType)
};
