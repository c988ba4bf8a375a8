#pragma once
#include "platform/engine/GameObject.h"

// The balancing simulator of the game scene. While a run is in progress every visual and audible
// step of the game is skipped; the logic and the tally writes stay the same.
class IngameAutoPlay : public eng::Behaviour {
public:
    // How a simulated game gets its power-ups.
    enum class PowerupMode {
        None = 0,
        List = 1,
        JustRandom3 = 2,
        Single3 = 3,
        Standard1 = 4,
        Standard2 = 5,
        Standard3 = 6,
        Premium1 = 7,
        Premium2 = 8,
        Premium3 = 9,
        BestStandard = 10,
        BestPremium = 11,
    };

    bool isActive = false;
};
