/*
 * Shows the object at the current area's index and hides the others once at start, skipping unset
 * references.
 */
#include "progression/CityQuestBackgroundScene.h"

#include "progression/CityQuestDB.h"

void CityQuestBackgroundScene::Start() {
    const int current = CityQuestDB::GetCurrentAreaIndex();
    for (size_t i = 0; i < areaGOs.size(); ++i)
        if (auto* go = areaGOs[i].Get()) go->SetActive(static_cast<int>(i) == current);
}
