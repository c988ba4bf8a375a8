#pragma once
#include "platform/engine/GameObject.h"

// The street's bend toward the horizon. Headless nothing is drawn, so the strength is only kept.
class WorldCurver : public eng::Behaviour {
public:
    float curveStrength = 0;
};
