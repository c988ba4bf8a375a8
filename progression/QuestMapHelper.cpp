/*
 * Turns a currency balance and the last win into the ordered steps of a map playback, finds the
 * photo spot for a completed node, and picks the background scene for a game mode. The playback is
 * planned by stepping back to the balance before the win and walking forward node by node until
 * the win is used up. Background names come from an override, the menu setting or the game mode,
 * and for the island, forest and candy quests the mode's name depends on how far the player's
 * balance reaches.
 */
#include "progression/QuestMapHelper.h"

#include <algorithm>

#include "bingo/BingoGameplaySettings.h"
#include "economy/CurrencySys.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/BackgroundSceneHolder.h"
#include "platform/engine/Log.h"
#include "progression/IngotQuestDB.h"
#include "progression/StandardQuestDB.h"
#include "progression/UnlocksDB.h"

using Type = QuestStageAdvancePlaybackItemType;

void QuestMapHelper::AddPlaybackItem(std::vector<QuestStageAdvancePlaybackItem>& list, Type type, int sceneIndex,
                                     int nodeIndex, int amount, int currentAmount) {
    list.push_back({type, sceneIndex, nodeIndex, amount, currentAmount});
}

// Both steps carry the currency total of the whole quest instead of the player's balance, with an
// amount of 0, so nothing is counted up. A missing scene definition gives node 0.
std::vector<QuestStageAdvancePlaybackItem> QuestMapHelper::CalculateAlreadyCompleteSequence(const StandardQuestDB& db) {
    std::vector<QuestStageAdvancePlaybackItem> list;
    const int last = db.GetNumScenes() - 1;
    const StandardQuestDef* scene = db.GetSceneDef(last);
    const int node = scene ? scene->GetNumNodes() - 1 : 0;
    const int total = db.GetCurrencyNeededTotal();
    AddPlaybackItem(list, Type::NextScene, last, node, 0, total);
    AddPlaybackItem(list, Type::LevelStart, last, node, 0, total);
    return list;
}

// Node thresholds are running totals, not prices per node. Say the first three nodes of a scene
// need 10, 25 and 50, the balance is 30 and 22 of it was just won. Play starts at 8: count up 2,
// complete node 0 and advance; count up 15 from 10, complete node 1 and advance; then count up the
// last 5 from 25 and stop short of 50.
std::vector<QuestStageAdvancePlaybackItem> QuestMapHelper::CalculateSequence(const StandardQuestDB& db,
                                                                             int totalCurrency, int amtWon) {
    // The balance before the game and what is left of the win to play out.
    int a = totalCurrency - amtWon;
    int w = amtWon;
    // Tests the balance before the win, so a win that itself finishes the quest is still played
    // out below and ends in QuestComplete.
    if (db.HasFinishedQuest(a) || db.GetNumScenes() == 0) return CalculateAlreadyCompleteSequence(db);

    std::vector<QuestStageAdvancePlaybackItem> list;
    int s = db.GetHighestSceneUnlocked(a);
    int n = db.GetHighestNodeUnlocked(s, a);
    // These two steps open the list even when nothing was won; with amtWon 0 they are the whole
    // list.
    AddPlaybackItem(list, Type::NextScene, s, n, 0, a);
    AddPlaybackItem(list, Type::LevelStart, s, n, 0, a);

    // a + w equals totalCurrency at the start of each pass, so the condition means that some of
    // the win is left. kMaxPasses bounds the walk whatever the thresholds in the database are.
    for (int pass = 0; pass < kMaxPasses && totalCurrency - a > 0; ++pass) {
        const int b = db.GetCurrencyNeededForNode(s, n);
        // The comparison is strict: landing exactly on the threshold completes the node.
        if (a + w < b) {
            AddPlaybackItem(list, Type::Countup, s, n, w, a);
            break;
        }
        AddPlaybackItem(list, Type::Countup, s, n, b - a, a);
        AddPlaybackItem(list, Type::NodeComplete, s, n, 0, 0);
        w -= b - a;
        ++n;
        // n already points at the next node here, so reaching the node count means the scene is
        // done.
        if (n >= db.GetSceneDef(s)->GetNumNodes()) {
            ++s;
            if (s >= db.GetNumScenes()) {
                // The scene index is one past the last scene here: with 3 scenes, QuestComplete
                // carries 3. Code that acts out this step must not use it to look up a scene.
                AddPlaybackItem(list, Type::QuestComplete, s, 0, 0, 0);
                break;
            }
            // Added even when the win is used up exactly, unlike Advance, so finishing a scene
            // always leads to the next one.
            AddPlaybackItem(list, Type::NextScene, s, 0, 0, 0);
            n = 0;
        } else if (w > 0) {
            // Names the node being moved to. When the win ends exactly on a threshold, the list
            // closes with NodeComplete and no Advance.
            AddPlaybackItem(list, Type::Advance, s, n, 0, 0);
        }
        // Must follow the w update above, which needs the old a; together they keep a + w
        // unchanged.
        a = b;
    }
    return list;
}

const SelfieCamDef* QuestMapHelper::TestSelfieUnlocks(GameplayMode gameplayMode, int sceneIndex, int nodeIndex) {
    const UnlocksDB* db = UnlocksDB::Get();
    if (!db) return nullptr;
    for (const SelfieCamDefAsset& asset : db->selfieCamAssetDefs) {
        const SelfieCamDef& def = asset.def;
        // Indexes count from 0 and spots from 1: scene 2, node 1 matches the spot with numbers 3
        // and 2. The returned pointer refers into the database's own list, so the caller must not
        // free it.
        if (def.gameplayMode == gameplayMode && def.unlockSceneNumber == sceneIndex + 1 &&
            def.unlockNodeNumber == nodeIndex + 1)
            return &def;
    }
    return nullptr;
}

// ---- the background for a game mode (declared in BackgroundSceneHolder) ----
namespace {
// The map scene the player has reached on a quest: the stem plus the 1-based scene number.
std::string QuestMapName(const char* stem, StandardQuestDB* db, const char* dbName) {
    // Stays 0 when the database is missing or has no scenes, so the name ends in 1.
    int s = 0;
    if (!db) {
        eng::Log::Error(std::string("Background: no quest database ") + dbName + "; showing its first map");
    } else if (db->GetNumScenes() > 0) {
        s = db->GetHighestSceneUnlocked(CurrencySys::GetCurrency(db->currencyType));
        // Keeps the index on an existing scene: with 5 scenes it stays within 0 to 4, and the
        // names run from 1 to 5.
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
    // The index comes from the save while the list comes from the database, so the two can
    // disagree; both ends are checked before the index is used.
    if (!db || index < 0 || index >= static_cast<int>(db->ingotQuestSceneDefs.size())) {
        eng::Log::Error("Background: ingot quest location " + std::to_string(index) + " is not in the list");
        return kFirstIslandMap;
    }
    const IngotQuestSceneDef& def = db->ingotQuestSceneDefs[static_cast<size_t>(index)];
    // levelIndex counts from 0 and map names from 1. Only the island, forest and candy maps use
    // the number; the other modes have a single scene.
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
        // Here the scene follows the location stored in the save, not a currency balance as in the
        // map quests.
        case GameplayMode::IngotQuest: return IngotQuestSceneName();
        default: return kFirstIslandMap;
    }
}

std::string BackgroundSceneHolder::ChooseSceneName() const {
    // The override wins over the menu, and the menu wins over the current game mode.
    if (!mapLoadOverrideName.empty()) return mapLoadOverrideName;
    if (isMenu) return menuBackgroundName;
    return SceneNameForMode(BingoGameplaySettings::mode);
}
