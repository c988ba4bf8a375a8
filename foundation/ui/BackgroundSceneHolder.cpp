#include "foundation/ui/BackgroundSceneHolder.h"

#include <algorithm>

#include "bingo/BingoGameplaySettings.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/CurrencyHooks.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "progression/IngotQuestDB.h"
#include "progression/StandardQuestDB.h"

namespace {
// The map scene the player has reached on a quest: the stem plus the 1-based scene number.
std::string QuestMapName(const char* stem, StandardQuestDB* db, const char* dbName) {
    int s = 0;
    if (!db) {
        eng::Log::Error(std::string("Background: no quest database ") + dbName + "; showing its first map");
    } else if (db->GetNumScenes() > 0) {
        s = db->GetHighestSceneUnlocked(CurrencyHooks::GetCurrency(db->currencyType));
        s = std::clamp(s, 0, db->GetNumScenes() - 1);
    }
    return stem + std::to_string(s + 1);
}

constexpr const char* kIslandMap = "scene_island_quest_map";
constexpr const char* kForestMap = "scene_forest_quest_map";
constexpr const char* kCandyMap = "scene_candy_quest_map";
constexpr const char* kFirstIslandMap = "scene_island_quest_map1";
constexpr const char* kAlbum = "scene_albumquest_background";
constexpr const char* kCreatures = "scene_creatures_background";
constexpr const char* kCity = "scene_cityquest_background";

std::string IngotQuestSceneName() {
    IngotQuestDB* db = IngotQuestDB::Get();
    const int index = GameVars::saveState.ingotQuest.sceneDefIndex;
    if (!db || index < 0 || index >= static_cast<int>(db->ingotQuestSceneDefs.size())) {
        eng::Log::Error("Background: ingot quest location " + std::to_string(index) + " is not in the list");
        return kFirstIslandMap;
    }
    const IngotQuestSceneDef& def = db->ingotQuestSceneDefs[static_cast<size_t>(index)];
    const std::string level = std::to_string(def.levelIndex + 1);
    switch (def.mode) {
        case GameplayMode::IslandQuest: return kIslandMap + level;
        case GameplayMode::AlbumQuest: return kAlbum;
        case GameplayMode::ForestQuest: return kForestMap + level;
        case GameplayMode::CreatureFeeder: return kCreatures;
        case GameplayMode::CityQuest: return kCity;
        case GameplayMode::CandyQuest: return kCandyMap + level;
        default: return kFirstIslandMap;
    }
}
}  // namespace

std::string BackgroundSceneHolder::SceneNameForMode(GameplayMode mode) {
    switch (mode) {
        case GameplayMode::IslandQuest: return QuestMapName(kIslandMap, StandardQuestDB::Island(), "IslandQuestDB");
        case GameplayMode::ForestQuest: return QuestMapName(kForestMap, StandardQuestDB::Forest(), "ForestQuestDB");
        case GameplayMode::HighRoller_Standard:
        case GameplayMode::HighRoller_FullHouse: return "scene_highroller_background";
        case GameplayMode::AlbumQuest: return kAlbum;
        case GameplayMode::CreatureFeeder: return kCreatures;
        case GameplayMode::CityQuest: return kCity;
        case GameplayMode::CandyQuest: return QuestMapName(kCandyMap, StandardQuestDB::Candy(), "CandyQuestDB");
        case GameplayMode::IngotQuest: return IngotQuestSceneName();
        default: return kFirstIslandMap;
    }
}

std::string BackgroundSceneHolder::ChooseSceneName() const {
    if (!mapLoadOverrideName.empty()) return mapLoadOverrideName;
    if (isMenu) return menuBackgroundName;
    return SceneNameForMode(BingoGameplaySettings::mode);
}

void BackgroundSceneHolder::Start() {
    if (autoLoad) LoadScene();
}

void BackgroundSceneHolder::LoadScene() {
    RemovePreviousScene();
    std::string name = ChooseSceneName();
    previousSceneName = name;
    CoroutineManager::Inst()->StartCoroutine(LoadCR(name, eng::Ref<BackgroundSceneHolder>(this)));
}

void BackgroundSceneHolder::RemovePreviousScene() {
    if (previousSceneName.empty()) return;
    CoroutineManager::Inst()->StartCoroutine(UnloadCR(previousSceneName));
}

eng::Routine BackgroundSceneHolder::UnloadCR(std::string name) {
    eng::AsyncOp op = eng::SceneManager::UnloadSceneAsync(name);
    co_await op;
}

eng::Routine BackgroundSceneHolder::LoadCR(std::string name, eng::Ref<BackgroundSceneHolder> holder) {
    eng::AsyncOp op = eng::SceneManager::LoadSceneAsync(name, eng::LoadSceneMode::Additive);
    co_await op;
    co_await eng::EndOfFrame();
    if (op->failed()) {
        // Without its background the screen still has to come up.
        eng::Log::Error("Background scene '" + name + "' could not be loaded; the screen shows without it");
        if (holder) holder->hasFinished = true;
        co_return;
    }
    BackgroundSceneHolder* h = holder.Get();
    if (!h) co_return;
    BackgroundScene* root = nullptr;
    eng::Scene* loaded = eng::SceneManager::GetSceneByName(name);
    if (loaded)
        for (auto* go : loaded->GetRootGameObjects())
            if ((root = go->GetComponentInChildren<BackgroundScene>())) break;
    h->scene = root;
    if (h->setBackgroundSceneActive && loaded) eng::SceneManager::SetActiveScene(loaded);
    if (root) {
        root->InitCameras();
        root->ShowNextCamera();
    }
    h->hasFinished = true;
    if (root) root->transform()->SetParent(h->transform(), true);
}
