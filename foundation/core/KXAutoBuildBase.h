#pragma once
#include <cstdint>
#include <string>

#include "platform/io/Json.h"

// The build record of one platform: what the build machine stamped into this build. The signing
// key store and its passwords stay on the build machine and are not part of the game's data.
struct KXAutoBuildBase {
    std::string basePath;
    std::string fileNameBase;
    std::string applicationIdentifier;
    std::string applicationName;
    bool addVersionNumber = false;
    bool addDeployment = false;
    int bundleVersion = 0;
    int64_t lastBuildDateTimeStamp = 0;  // 64-bit date value
    RECORD(KXAutoBuildBase, basePath, fileNameBase, applicationIdentifier, applicationName, addVersionNumber,
           addDeployment, bundleVersion, lastBuildDateTimeStamp)
};
