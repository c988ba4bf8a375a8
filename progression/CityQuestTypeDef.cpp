/*
 * Draws a template name afresh on each call and resolves it through the prefab registry.
 */
#include "progression/CityQuestTypeDef.h"

#include "foundation/core/KXRandom.h"

eng::Prefab CityQuestTypeDef::GetObject() const {
    const std::string name = KXRandom::RandTInList(objects);
    if (name.empty()) return {};
    return eng::PrefabRegistry::Get(name);
}
