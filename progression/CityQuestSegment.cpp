/*
 * Rebuilds a street piece in place: old objects are cleared first, then the road surface goes in,
 * then a randomly drawn building for each marker whose type yields one.
 */
#include "progression/CityQuestSegment.h"

#include "progression/CityQuestObject.h"
#include "progression/CityQuestSegmentMarkerPos.h"

void CityQuestSegment::InitFromController(CityQuestController2* /*controller*/, float buildingScale) {
    scale = buildingScale;
    DoDestroyAllChildren();
    AddRoadSegment();
    AddObjects();
}

void CityQuestSegment::DoDestroyAllChildren() {
    // Removal is immediate, so old and new objects never stand on the piece together.
    for (CityQuestObject* o : gameObject()->GetComponentsInChildren<CityQuestObject>(true))
        eng::DestroyImmediate(o->gameObject());
}

void CityQuestSegment::AddRoadSegment() {
    if (!roadSegmentObj) return;
    eng::GameObject* go = eng::Instantiate(roadSegmentObj);
    if (!go) return;
    if (auto* road = go->GetComponent<CityQuestObject>())
        road->InitFromController(this, {0, 0, 0}, {1, 1, 1});
    else
        go->transform()->SetParent(transform(), false);
}

void CityQuestSegment::AddObjects() {
    for (CityQuestSegmentMarkerPos* marker : gameObject()->GetComponentsInChildren<CityQuestSegmentMarkerPos>(true)) {
        const CityQuestTypeDef* type = marker->buildingType.Get();
        const eng::Prefab building = type ? type->GetObject() : eng::Prefab{};
        if (!building) continue;
        eng::GameObject* go = eng::Instantiate(building);
        if (!go) continue;
        // A template with a CityQuestObject gets this segment, the marker's local position and the
        // uniform building scale; one without is only parented here, and the marker's position is
        // not applied.
        if (auto* object = go->GetComponent<CityQuestObject>())
            object->InitFromController(this, marker->transform()->localPosition, {scale, scale, scale});
        else
            go->transform()->SetParent(transform(), false);
    }
}
