#pragma once
#include <vector>

#include "platform/anim/Curve.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// One piece of food flying from the food pile into the creature along authored curves.
class UI_Creature_FoodParticle : public eng::Behaviour {
public:
    eng::AnimationCurve animCurveX;
    eng::AnimationCurve animCurveY;
    eng::AnimationCurve scaleCurve;
    float multX = 0;
    float multY = 0;
    float timerMax = 1;
    eng::Ref<eng::Image> coloredImage;
    std::vector<eng::Color> colors;
    eng::Vector3 v0;
    eng::Vector3 v1;
    float timer = 0;

    void InitFromController(eng::Transform* parent, eng::Vector3 start, eng::Vector3 end);
    void Update() override;
    void SetPos();
    float GetTotalTime() const { return timerMax; }
};
