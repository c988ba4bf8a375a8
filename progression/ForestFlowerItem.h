#pragma once
#include "platform/engine/GameObject.h"

// A flower beside a forest map node that grows from a seed as currency counts into the node.
class ForestFlowerItem : public eng::Behaviour {
public:
    static constexpr float kSeedGrowth = 0.01f;
    static constexpr float kCloseFraction = 0.3f;  // of the way to the target, per frame

    float scale_seed = 0.2f;
    float scale0 = 0.3f;
    float scale1 = 1;
    eng::Ref<eng::Transform> markerPos;  // where the node of this flower stands
    float toScale = 0;
    float scale = 0;

    void InitFromController();
    void SetGrowth(float growth);
    void Update() override;
};
