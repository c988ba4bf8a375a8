#pragma once
#include <string>

#include "bingo/BingoController.h"
#include "bingo/BingoCountdownController.h"
#include "bingo/BingoLinks.h"
#include "bingo/BingoRackController.h"
#include "bingo/InGameLevelOver.h"
#include "foundation/state/RemoteSettings.h"
#include "tests/support/GameRunState.h"

// A fresh game with the game screen "scene_bingo_gameplay" and the screens it leads to registered,
// the navigator and the screen hand-over as at process start, and a fresh save state.
class GameScreenWorld : public GameTestWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    // The tuning values in force, as a published copy of the built-in ones that a test may change.
    static RemoteSettingsData2& Tuning();

    // Loads the game screen; before answering, runs `beforeStart` (may be empty) between the load
    // and the screen's first frame, then the frames that set the game up.
    bool EnterGame(const std::function<void()>& beforeStart = nullptr);
    // From the set-up to the level over, with the bag cut to `balls` balls and fast calling.
    bool PlayToLevelOver(int balls = 6);
    // The level over's prize cards have counted up and Next is shown.
    bool RunUntilNextShown();
    bool LevelOverShown() const;
    bool NextShown() const;

    BingoController* Controller() const { return BingoController::Inst(); }
    BingoLinks* Links() const { return BingoLinks::Inst(); }
    BingoRackController* Rack() const { return Links() ? Links()->rackController.Get() : nullptr; }
    BingoCountdownController* Countdown() const { return Links() ? Links()->countdownController.Get() : nullptr; }
    InGameLevelOver* LevelOver() const { return Links() ? Links()->levelOver.Get() : nullptr; }
    static constexpr float kStep = 0.02f;
};
