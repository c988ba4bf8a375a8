#pragma once
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class CityQuestLitterBin;

// One piece of litter: lying on the road, rising after the avatar picked it, or flying into the bin.
class CityQuestLitterPickup : public eng::Behaviour {
public:
    static constexpr int kOnRoad = 0;
    static constexpr int kRising = 1;
    static constexpr int kRisen = 1000;
    static constexpr int kFlyingToBin = 10;
    static constexpr int kInBin = 11;
    static constexpr float kRiseSeconds = 3;
    static constexpr float kRiseSpeed = 10;

    std::vector<eng::Ref<eng::GameObject>> LitterGOs;  // the alternative looks
    eng::Ref<CityQuestLitterBin> bin;
    int state = kOnRoad;
    float timer = 0, timerMax = 0;
    eng::Vector3 startPos, endPos;

    // Shows one look at random, turned about the vertical axis at random.
    void InitGraphics();
    void InitFromController_Road();
    void InitFromController_MoveToBin(CityQuestLitterBin* target);
    bool CanPickup() const { return state == kOnRoad; }
    bool CanUpdateMovement() const { return state == kOnRoad; }
    void StartPickup();
    void Update() override;
    // One frame of the rise or the flight into the bin.
    void Step(float dt);

private:
    void Spin(float dt);
};
