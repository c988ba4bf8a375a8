#pragma once
#include <vector>

#include "bingo/BingoCard.h"
#include "bingo/BingoController.h"
#include "bingo/BingoCountdownController.h"
#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoGameplaySettings.h"
#include "bingo/BingoLinks.h"
#include "bingo/BingoRackController.h"
#include "bingo/CalledNumbersCardType2.h"
#include "bingo/IngameAutoPlay.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "tests/support/TestWorld.h"

// A fresh engine with the game's objects built from their content, a fresh save state and the
// built-in tuning values; the mode is the island quest.
class BingoTestWorld : public TestWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    // The tuning values in force, as a published copy of the built-in ones that a test may change.
    static RemoteSettingsData2& Tuning();
    // The fixed step of the engine, so that rack and countdown steps can be counted.
    static constexpr float kStep = 0.02f;

    // Destroys the game's objects and builds them afresh, as a new game scene would.
    void RebuildGame();
    // Sets a game up as the game screen does (tally, board, end countdown, cards, bag) and, unless
    // told otherwise, starts calling.
    void StartGame(GameplayMode mode, int layoutIndex, std::vector<PowerupType> powerups = {}, int pattern = -1,
                   bool start = true);
    // One game through the simulator's hooks.
    void PlayAutoGame(GameplayMode mode, int layoutIndex, std::vector<PowerupType> powerups = {}, int pattern = -1);

    BingoCard& Card(int i) { return *controller->activeCards.at(static_cast<size_t>(i)); }
    // Calls the number on the rack as the bag would (board, called list) without drawing.
    void MarkCalled(int number);

    eng::Ref<BingoLinks> links;
    eng::Ref<BingoController> controller;
    eng::Ref<BingoRackController> rack;
    eng::Ref<BingoCountdownController> countdown;
    eng::Ref<CalledNumbersCardType2> board;
};

// The tally's nine game counters, for comparing games.
std::vector<int> TallyCounts();
