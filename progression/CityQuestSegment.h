#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

class CityQuestController2;

// One piece of the endless street: its road surface and the buildings its markers ask for, drawn
// anew each time the piece is laid.
class CityQuestSegment : public eng::Behaviour {
public:
    eng::Prefab roadSegmentObj;  // a CityQuestObject template
    float scale = 1;             // the building scale, given at initialisation

    void InitFromController(CityQuestController2* controller, float buildingScale);
    void DoDestroyAllChildren();
    void AddRoadSegment();
    void AddObjects();
};
