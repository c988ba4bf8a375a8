#pragma once
#include "platform/engine/GameObject.h"

// Marks a debug button of the settings overlay: it shows from this remote debug level on.
class DebugLevelButton : public eng::Behaviour {
public:
    int debugLevel = 0;
};
