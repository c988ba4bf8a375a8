#pragma once
#include "platform/engine/GameObject.h"

// The balancing simulator of the game scene. While a run is in progress every visual and audible
// step of the game is skipped; the logic and the tally writes stay the same.
class IngameAutoPlay : public eng::Behaviour {
public:
    bool isActive = false;
};
