/*
 * Places a street object under its road piece, with turn and size taken from the authored modes.
 * The local values are written after parenting, so they are relative to the road piece.
 */
#include "progression/CityQuestObject.h"

#include "foundation/core/KXRandom.h"
#include "progression/CityQuestSegment.h"

void CityQuestObject::InitFromController(CityQuestSegment* segment, eng::Vector3 localPos, eng::Vector3 scale) {
    eng::Transform* t = transform();
    if (segment) t->SetParent(segment->transform(), false);
    t->localRotation = GetRotation(localPos.x);
    const eng::Vector3 m = GetScaleModifier();
    t->localScale = {scale.x * m.x, scale.y * m.y, scale.z * m.z};
    t->localPosition = localPos;
}

eng::Quaternion CityQuestObject::GetRotation(float x) const {
    switch (rotationType) {
        // An x of exactly 0 counts with the positive side and turns 90 degrees.
        case RotationType::SideOfRoad: return eng::Quaternion::Euler(0, x < 0 ? 270.0f : 90.0f, 0);
        case RotationType::RandomRange:
            return eng::Quaternion::Euler(0, KXRandom::RandBetweenFloat(minYRot, maxYRot), 0);
        case RotationType::None: break;
    }
    return eng::Quaternion::identity();
}

eng::Vector3 CityQuestObject::GetScaleModifier() const {
    if (!IsRandomScaleRange()) return {1, 1, 1};
    // One factor serves all three axes, which keeps the proportions: with the default range a
    // scale of 2 ends between 1.8 and 2.2.
    const float s = KXRandom::RandBetweenFloat(minScaleMultiplier, maxScaleMultiplier);
    return {s, s, s};
}
