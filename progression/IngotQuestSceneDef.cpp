/*
 * Turns a quest location into a display name, asking the matching map database when the mode has
 * several map scenes.
 */
#include "progression/IngotQuestSceneDef.h"

#include "progression/StandardQuestDB.h"

namespace {
// A missing database and a level without a scene both give "undefined", so the result can be shown
// without a check.
std::string SceneName(const StandardQuestDB* db, int levelIndex) {
    const StandardQuestDef* scene = db ? db->GetSceneDef(levelIndex) : nullptr;
    return scene ? scene->displayName : "undefined";
}
}  // namespace

std::string IngotQuestSceneDef::GetName() const {
    switch (mode) {
        case GameplayMode::IslandQuest: return SceneName(StandardQuestDB::Island(), levelIndex);
        case GameplayMode::ForestQuest: return SceneName(StandardQuestDB::Forest(), levelIndex);
        case GameplayMode::CandyQuest: return SceneName(StandardQuestDB::Candy(), levelIndex);
        case GameplayMode::AlbumQuest: return "The Library";
        case GameplayMode::CreatureFeeder: return "The Hatchery";
        case GameplayMode::CityQuest: return "The City";
        default: return "undefined";
    }
}
