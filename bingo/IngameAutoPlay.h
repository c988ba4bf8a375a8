#pragma once
#include <optional>
#include <string>
#include <vector>

#include "bingo/AutoPlayPowerupTester.h"
#include "bingo/TotalAutoPlayResult.h"
#include "platform/engine/GameObject.h"

struct AutoPlaySettingsChoiceSuite;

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

    AutoPlayPowerupTester powerupTester;
    // The two result sets a comparison subtracts (B minus A); unset: none given.
    std::optional<AutoPlayResultSave> compareSourceA, compareSourceB;
    std::optional<AutoPlayResultSave> comparisonResult;
    bool isActive = false;

    // B minus A, result by result, into comparisonResult; with a source missing or lists of different
    // lengths one error line and comparisonResult as it was.
    void DoComparison();
    void CompareResults() { DoComparison(); }
};
