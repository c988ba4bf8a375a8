/*
 * Checks that the city quest's content fits together: names in the database lead to real prefabs,
 * and the two scenes carry what their controllers need. The first test walks the database and
 * builds every road piece an area names; the second opens the quest screen and then its
 * background. Prefabs are looked up by name while the game runs, so a misspelt one would otherwise
 * show only when a player reaches it.
 */
#include "progression/scenes/CityQuestContent.h"

#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "backend/SystemConsts.h"
#include "foundation/core/ScreenTransfer.h"
#include "platform/engine/Scene.h"
#include "progression/CityQuestBackgroundScene.h"
#include "progression/CityQuestController2.h"
#include "progression/CityQuestDB.h"
#include "progression/CityQuestSegment.h"
#include "progression/CityQuestSegmentMarkerPos.h"
#include "foundation/state/SaveState_GameVars.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {

class CityQuestContentTest : public ProgressionTestWorld {
protected:
    void SetUp() override {
        ProgressionTestWorld::SetUp();
        // Templates and scenes must be registered before a test looks up a prefab or opens a scene
        // by name.
        tollymere::RegisterSharedTemplates();
        CityQuestContent::RegisterScenes();
    }
};

// Every road piece the areas name exists, and every building its markers ask for can be drawn.
TEST_F(CityQuestContentTest, EveryAreaHasRoadPiecesWhoseMarkersNameBuildingsThatExist) {
    const CityQuestDB* db = CityQuestDB::Get();
    ASSERT_NE(db, nullptr);
    for (const auto& type : db->typeDefs) {
        // The reference is resolved by name, so null means that no such building type exists; the
        // name itself is still there for the message.
        ASSERT_NE(type.Get(), nullptr) << type.name;
        EXPECT_FALSE(type->objects.empty()) << type.name;
        for (const std::string& object : type->objects) EXPECT_TRUE(eng::PrefabRegistry::Has(object)) << object;
    }
    for (const CityQuestSegmentArea& area : db->areas)
        for (const std::string& name : area.segmentPrefabs) {
            // Builds the piece for real, because its segment and markers can be inspected only on
            // an instance.
            eng::GameObject* go = eng::Instantiate(eng::PrefabRegistry::Get(name));
            ASSERT_NE(go, nullptr) << name;
            auto* segment = go->GetComponent<CityQuestSegment>();
            ASSERT_NE(segment, nullptr) << name;
            EXPECT_TRUE(static_cast<bool>(segment->roadSegmentObj)) << name;
            // Passing true takes in inactive children too, so a marker that starts hidden is
            // checked as well.
            auto markers = go->GetComponentsInChildren<CityQuestSegmentMarkerPos>(true);
            EXPECT_FALSE(markers.empty()) << name;
            for (auto* marker : markers) EXPECT_NE(marker->buildingType.Get(), nullptr) << name;
            // Removes the piece at once, so that pieces do not pile up in the scene over the loop.
            eng::DestroyImmediate(go);
        }
}

// Pick-up bursts travel with the second road piece, so the street needs at least two.
TEST_F(CityQuestContentTest, TheScreenKeepsAtLeastTwoRoadPiecesAndTheBackgroundOneLookPerArea) {
    ScreenTransfer::hasComeFromUI = true;  // no test values over the litter total
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_city_quest));
    auto* screen = eng::FindObjectOfType<CityQuestController2>();
    ASSERT_NE(screen, nullptr);
    EXPECT_GE(screen->numSegments, 2);
    EXPECT_FALSE(screen->leaderboardDefs.empty());
    EXPECT_TRUE(screen->binPrefab && screen->litterPickupPrefab && screen->leaderboardItemPrefab);
    EXPECT_NE(screen->storylineOpenChest.Get(), nullptr);

    // Set before the background opens, because the scene picks its look from the litter total as
    // it starts.
    GameVars::saveState.cityQuest.litterTotal = 250;  // the third area
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_cityquest_background_base));
    RunFrames(2);
    auto* city = eng::FindObjectOfType<CityQuestBackgroundScene>();
    ASSERT_NE(city, nullptr);
    // One look per area in the same order, so an area's index is also the index of its look. For
    // the third area only index 2 may be active.
    ASSERT_EQ(city->areaGOs.size(), CityQuestDB::Get()->areas.size());
    for (size_t i = 0; i < city->areaGOs.size(); ++i) EXPECT_EQ(city->areaGOs[i]->activeSelf(), i == 2) << i;
}

}  // namespace
