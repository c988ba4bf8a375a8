#pragma once
#include <string>

#include "platform/engine/GameObject.h"

// Build-automation records of the build machine. The game only constructs them, so that authored
// data that names them still reads; the per-platform record is KXAutoBuildBase.
class KXAutoBuild : public eng::Behaviour {};

struct KXAutoBuildSettings {};

struct KXAutoBuildSettingsOverrides {
    bool buildDebug = false;
    bool runIt = false;
    bool isTestOnly = false;
    bool connectProfiler = false;
    bool showBuiltPlayer = false;
    std::string packageName;
    std::string filePath;
    std::string gameTitle;
};

// The iOS project post-processing step of the build machine.
class KXAutoBuildXCodePostProcess {};
