#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class CityQuestSegment;

// A road surface or building of the city street: how it turns and scales when a road piece places it.
class CityQuestObject : public eng::Behaviour {
public:
    enum class RotationType { None = 0, SideOfRoad = 1, RandomRange = 2 };
    enum class ScaleType { None = 0, RandomMultiplyRange = 1 };

    RotationType rotationType = RotationType::SideOfRoad;
    float minYRot = 0, maxYRot = 360;  // degrees
    ScaleType scaleType = ScaleType::None;
    float minScaleMultiplier = 0.9f, maxScaleMultiplier = 1.1f;

    bool IsRandomRange() const { return rotationType == RotationType::RandomRange; }
    bool IsRandomScaleRange() const { return scaleType == ScaleType::RandomMultiplyRange; }

    // Under the road piece at its local position, turned and scaled as authored.
    void InitFromController(CityQuestSegment* segment, eng::Vector3 localPos, eng::Vector3 scale);
    // Buildings face the road from either side (x is the object's place across the road).
    eng::Quaternion GetRotation(float x) const;
    eng::Vector3 GetScaleModifier() const;
};
