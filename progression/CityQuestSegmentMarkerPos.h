#pragma once
#include "foundation/core/DefLibrary.h"
#include "platform/engine/GameObject.h"
#include "progression/CityQuestTypeDef.h"

// A place on a road piece where a building of one type stands.
class CityQuestSegmentMarkerPos : public eng::Behaviour {
public:
    DefRef<CityQuestTypeDef> buildingType;
};
