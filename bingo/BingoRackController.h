#pragma once
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bingo/BingoBagItemType.h"
#include "bingo/IBingoRackBall.h"
#include "economy/PowerupType.h"
#include "foundation/anim/Animer_Base.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

class BingoRackBall;

// The caller: shuffles a bag of 75 numbered balls, puts the game's power-up balls into it at tuned
// positions and, in the fixed step, calls one ball after another at the player's call speed. Each
// called ball rolls along a rack of seven places; a power-up ball that leaves the rack sets off its
// effect. For the simulator the whole bag can be drawn in one call.
class BingoRackController : public eng::Behaviour {
public:
    struct BingoBagItem {
        BingoBagItemType type = BingoBagItemType::Ball;
        int index = 0;  // the number of a Ball; the power-up's place in the game's list for a Powerup
        PowerupType powerupType = PowerupType::SingleDaub;
        // "{0} {1}": the type's name and the index.
        std::string ToString() const;
    };
    enum class State { PreGame = 0, Moving = 1, AddBall = 2, PauseBetween = 3, Stopped = 4 };
    struct AutoplayPowerupCount {
        PowerupType powerupType = PowerupType::None;
        int powerupCount = 6;
        bool doingPowerupCount = false;
    };
    // A ball object of the rack, held weakly.
    struct RackBall {
        eng::Ref<Animer_Base> object;
        IBingoRackBall* ball = nullptr;
        IBingoRackBall* Get() const { return object ? ball : nullptr; }
    };

    // Authored.
    eng::Ref<eng::Transform> ballStartPos;
    eng::Ref<eng::Transform> ballballGenParentTransform;
    eng::Prefab ballPefab;
    eng::Prefab powerupPrefab;

    bool isPaused = false;
    std::vector<BingoBagItem> ballBag;
    int currentBagIndex = 0;
    int maxBallsToRelease = 0;
    static constexpr int maxBallsInRack = 7;
    std::vector<RackBall> balls;  // newest first
    std::vector<int> calledBalls;
    std::vector<BingoBagItem> bingoBagNumbersOrigList;
    std::vector<int> bingoBagIndicesSortList;
    float currentCallSpeedMoveTime = 0;
    float currentCallSpeedPauseTime = 0;
    eng::Ref<BingoRackBall> lastBallCalled;
    State state = State::PreGame;
    float stateTimer = 0;

    void InitFromController();
    void InitBallBag(int numNumberedBalls);
    void InitBallBagOnce();
    void StartFromController() { StartRackMoving(); }
    void StartRackMoving();
    bool HasBallIndexBeenCalled(int numberIndex) const;
    // Counts down to what can still be drawn: extra balls past the bag's end are never called.
    int GetNumBallsLeftInBag() const { return std::max(0, DrawLimit() - currentBagIndex); }
    void AddBallFromPowerup() { ++maxBallsToRelease; }
    void GetCallSpeedWaitTime();
    void Debug_SetFastCall();
    // The simulator's draw of the whole bag, after InitFromController built it.
    void RunFromAutoPlay();

    void Update() override;
    void FixedUpdate() override;

private:
    // Items that can be drawn: the bag's end caps a tuning that asks for more.
    int DrawLimit() const;
    void CallItem(const BingoBagItem& item);
    std::array<bool, 75> called_{};
    std::vector<AutoplayPowerupCount> pending_;
};
