/*
 * Tests which background scene a screen gets and how the holder brings it in. The name comes from
 * an authored override, the menu flag or the gameplay mode, where quest modes also use the
 * player's progress. The holder then loads the scene, moves its root under itself, removes cameras
 * the root does not list and sets hasFinished, which lets the curtain go. This must also happen
 * when the scene is missing or has no root, or the screen would stay covered. The fixture supplies
 * small quest databases and scenes built in code.
 */
#include "bingo/BingoGameplaySettings.h"
#include "economy/CurrencySys.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/BackgroundSceneHolder.h"
#include "foundation/ui/UILoader.h"
#include "progression/IngotQuestDB.h"
#include "progression/StandardQuestDB.h"
#include "tests/foundation/ui/ScreenTestWorld.h"

using M = GameplayMode;

namespace {

// numScenes scenes of 100 each (nodes at 50 and 100).
StandardQuestDB Quest(CurrencyType currency, int numScenes) {
    StandardQuestDB db;
    db.currencyType = currency;
    for (int s = 0; s < numScenes; ++s) {
        StandardQuestDef scene;
        // The scene's thresholds start anew at 50 and 100, so a balance maps to an index by whole
        // hundreds: 250 is scene index 2, named map3.
        scene.displayName = "Scene " + std::to_string(s + 1);
        scene.nodes.resize(2);
        scene.nodes[0].currencyNeeded = 50;
        scene.nodes[1].currencyNeeded = 100;
        db.questDefs.push_back(scene);
    }
    return db;
}

class BackgroundSceneTest : public ScreenTestWorld {
protected:
    void SetUp() override {
        ScreenTestWorld::SetUp();
        // The differing scene counts set the highest map number of each quest: 4 for island, 3 for
        // forest and 5 for candy.
        StandardQuestDB::islandAsset.Provide(Quest(CurrencyType::IslandQuestTokens, 4));
        StandardQuestDB::forestAsset.Provide(Quest(CurrencyType::ForestQuestTokens, 3));
        StandardQuestDB::candyAsset.Provide(Quest(CurrencyType::CandyQuestTokens, 5));
        IngotQuestDB ingot;
        // Each entry pairs a mode with a scene index. The ingot cases below point into this list
        // by position, so its order and length must match them.
        ingot.ingotQuestSceneDefs = {{M::IslandQuest, 2},        {M::AlbumQuest, 0}, {M::ForestQuest, 0},
                                     {M::CreatureFeeder, 0},     {M::CityQuest, 0},  {M::CandyQuest, 1},
                                     {M::HighRoller_Standard, 0}};
        IngotQuestDB::Provide(ingot);
    }
    // A background scene whose root lists cameras 0..listed-1 and also carries one unlisted camera.
    static void RegisterBackground(const std::string& name, int listed, int startIndex = 0) {
        eng::SceneRegistry::Register(name, [listed, startIndex] {
            auto* root = eng::GameObject::Create("BackgroundRoot");
            // An offset from the origin makes it visible later whether the move under the holder
            // keeps the world position.
            root->transform()->localPosition = {0, 0, 50};
            auto* bg = root->AddComponent<BackgroundScene>();
            for (int i = 0; i < listed; ++i)
                bg->cameras.emplace_back(
                    eng::GameObject::Create("Cam" + std::to_string(i), root->transform())->AddComponent<eng::Camera>());
            // This camera is left out of the root's list on purpose, so a test can see that the
            // holder removes it.
            eng::GameObject::Create("StrayCam", root->transform())->AddComponent<eng::Camera>();
            bg->currentCameraIndex = startIndex;
        });
    }
    // A screen with a curtain and a background holder.
    BackgroundSceneHolder* OpenScreenWithHolder(const std::function<void(BackgroundSceneHolder&)>& author = {}) {
        eng::SceneRegistry::Register("scene_holder", [author] {
            auto* root = eng::GameObject::Create("Screen");
            root->AddComponent<eng::Canvas>();
            auto* holder =
                eng::GameObject::Create("Background", root->transform())->AddComponent<BackgroundSceneHolder>();
            // The author callback runs while the scene is being built, before the holder starts,
            // so flags such as autoLoad are set in time to have an effect.
            if (author) author(*holder);
            root->AddComponent<TestScreen>();
        });
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a pointer. Callers may therefore get null.
        EXPECT_TRUE(OpenScreen("scene_holder"));
        RunFrames(1);  // the screen builds its curtain and the holder starts
        return eng::FindObjectOfType<BackgroundSceneHolder>();
    }
};

struct ModeCase {
    M mode;
    int balance;  // of the mode's quest currency
    int ingotIndex;
    std::string scene;
};
// GoogleTest calls this to show the parameter in its messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.scene; }
class BackgroundModeTest : public BackgroundSceneTest, public ::testing::WithParamInterface<ModeCase> {};

}  // namespace

TEST_P(BackgroundModeTest, TheModeAndTheQuestProgressNameTheScene) {
    const ModeCase& c = GetParam();
    // All three quest currencies get the same balance, so one number in the case serves whichever
    // quest the mode stands for.
    for (auto t : {CurrencyType::IslandQuestTokens, CurrencyType::ForestQuestTokens, CurrencyType::CandyQuestTokens})
        CurrencySys::SetCurrencyLocal(t, c.balance);
    GameVars::saveState.ingotQuest.sceneDefIndex = c.ingotIndex;
    EXPECT_EQ(BackgroundSceneHolder::SceneNameForMode(c.mode), c.scene);
}

// For the quest modes the balance picks the map: below 0 it stays at the first scene and past the
// end at the last. The ingot mode takes mode and index from the list entry instead: entry 0 is
// island with index 2, so map3 appears even with a balance of 0. Modes without a background of
// their own, and list positions that do not exist, fall back to the first island map.
INSTANTIATE_TEST_SUITE_P(
    Modes, BackgroundModeTest,
    ::testing::Values(ModeCase{M::IslandQuest, 0, 0, "scene_island_quest_map1"},
                      ModeCase{M::IslandQuest, 99, 0, "scene_island_quest_map1"},
                      ModeCase{M::IslandQuest, 200, 0, "scene_island_quest_map3"},  // index 2 of 4
                      ModeCase{M::IslandQuest, 250, 0, "scene_island_quest_map3"},
                      ModeCase{M::IslandQuest, 100000, 0, "scene_island_quest_map4"},  // beyond the last
                      ModeCase{M::ForestQuest, 150, 0, "scene_forest_quest_map2"},
                      ModeCase{M::CandyQuest, 400, 0, "scene_candy_quest_map5"},
                      ModeCase{M::CandyQuest, -5, 0, "scene_candy_quest_map1"},
                      ModeCase{M::HighRoller_Standard, 0, 0, "scene_highroller_background"},
                      ModeCase{M::HighRoller_FullHouse, 0, 0, "scene_highroller_background"},
                      ModeCase{M::AlbumQuest, 0, 0, "scene_albumquest_background"},
                      ModeCase{M::CreatureFeeder, 0, 0, "scene_creatures_background"},
                      ModeCase{M::CityQuest, 0, 0, "scene_cityquest_background"},
                      ModeCase{M::None, 0, 0, "scene_island_quest_map1"},
                      ModeCase{M::Practice_Unused, 0, 0, "scene_island_quest_map1"},
                      ModeCase{M::IngotQuest, 0, 0, "scene_island_quest_map3"},  // island, level index 2
                      ModeCase{M::IngotQuest, 0, 1, "scene_albumquest_background"},
                      ModeCase{M::IngotQuest, 0, 2, "scene_forest_quest_map1"},
                      ModeCase{M::IngotQuest, 0, 3, "scene_creatures_background"},
                      ModeCase{M::IngotQuest, 0, 4, "scene_cityquest_background"},
                      ModeCase{M::IngotQuest, 0, 5, "scene_candy_quest_map2"},
                      ModeCase{M::IngotQuest, 0, 6, "scene_island_quest_map1"},    // a high-roller location
                      ModeCase{M::IngotQuest, 0, -1, "scene_island_quest_map1"},   // no quest drawn yet
                      ModeCase{M::IngotQuest, 0, 7, "scene_island_quest_map1"}));  // past the list

TEST_F(BackgroundSceneTest, AnIngotIndexOutsideTheListOrAMissingQuestIsLogged) {
    GameVars::saveState.ingotQuest.sceneDefIndex = -1;
    BackgroundSceneHolder::SceneNameForMode(M::IngotQuest);
    EXPECT_TRUE(eng::Log::Contains("ingot quest location -1 is not in the list"));
    // The database provided in SetUp has to go first, and the content path then points to a folder
    // without quest assets, so that the lookup finds none and the fallback is reached.
    StandardQuestDB::islandAsset.Unload();
    eng::Application::SetContentPath(dataDir.string());  // no quest assets here
    EXPECT_EQ(BackgroundSceneHolder::SceneNameForMode(M::IslandQuest), "scene_island_quest_map1");
    EXPECT_TRUE(eng::Log::Contains("no quest database IslandQuestDB"));
    eng::Application::SetContentPath("");
}

TEST_F(BackgroundSceneTest, TheAuthoredOverrideWinsOverTheMenuAndTheMode) {
    struct Case {
        bool isMenu;
        std::string override;
        std::string scene;
    };
    BingoGameplaySettings::mode = M::CityQuest;
    // The four rows show the order of precedence: a non-empty override beats the menu flag, and
    // the menu flag beats the mode.
    for (const Case& c :
         {Case{false, "", "scene_cityquest_background"}, Case{true, "", "menu_background"},
          Case{true, "scene_special", "scene_special"}, Case{false, "scene_special", "scene_special"}}) {
        // The holder is not attached to any game object, so the choice can depend only on its own
        // fields and the global mode.
        BackgroundSceneHolder holder;
        holder.isMenu = c.isMenu;
        holder.mapLoadOverrideName = c.override;
        EXPECT_EQ(holder.ChooseSceneName(), c.scene);
    }
}

TEST_F(BackgroundSceneTest, TheCurtainWaitsForTheBackgroundWhichMovesUnderTheHolder) {
    // The start index of -1 means no camera has been shown yet, so the step to the next one lands
    // on camera 0, as the list of active cameras below confirms.
    RegisterBackground("scene_island_quest_map1", 3, -1);
    BingoGameplaySettings::mode = M::IslandQuest;
    BackgroundSceneHolder* holder = OpenScreenWithHolder();
    ASSERT_NE(holder, nullptr);
    auto* curtain = eng::FindObjectOfType<UILoader>();
    ASSERT_NE(curtain, nullptr);
    EXPECT_FALSE(holder->LoaderWaiterHasFinished());
    RunUntil([&] { return holder->hasFinished; }, 30);
    ASSERT_TRUE(holder->hasFinished);
    EXPECT_EQ(holder->previousSceneName, "scene_island_quest_map1");
    ASSERT_TRUE(holder->scene);
    EXPECT_EQ(holder->scene->transform()->parent(), holder->transform());
    EXPECT_FLOAT_EQ(holder->scene->transform()->position().z, 50);  // world placement kept
    // The stray camera is looked for one frame later, because removed objects leave the hierarchy
    // only as the engine moves on.
    RunFrames(1);
    EXPECT_EQ(holder->scene->transform()->Find("StrayCam"), nullptr);
    std::vector<bool> on;
    for (auto& cam : holder->scene->cameras) {
        EXPECT_FLOAT_EQ(cam->depth, -1);
        on.push_back(cam->gameObject()->activeSelf());
    }
    EXPECT_EQ(on, std::vector<bool>({true, false, false}));
    // The curtain takes some time to leave after the holder has finished, so it is checked half a
    // second later.
    RunSeconds(0.5f);
    EXPECT_FALSE(curtain->IsShowing());
}

TEST_F(BackgroundSceneTest, ABackgroundThatCannotLoadReleasesTheCurtainWithALogLine) {
    BingoGameplaySettings::mode = M::AlbumQuest;  // no such scene registered
    BackgroundSceneHolder* holder = OpenScreenWithHolder();
    auto* curtain = eng::FindObjectOfType<UILoader>();
    RunSeconds(0.5f);
    EXPECT_TRUE(holder->hasFinished);
    // A failed load still counts as finished, but scene stays null; code that waits for
    // hasFinished must check it before use.
    EXPECT_FALSE(holder->scene);
    EXPECT_TRUE(eng::Log::Contains("Background scene 'scene_albumquest_background' could not be loaded"));
    EXPECT_FALSE(curtain->IsShowing());
}

TEST_F(BackgroundSceneTest, ASceneWithoutARootStillFinishesAndCanBeMadeActive) {
    eng::SceneRegistry::Register("scene_plain", [] { eng::GameObject::Create("JustScenery"); });
    // The scene has no BackgroundScene component, so there is nothing to move under the holder.
    // Making it the active scene works by the loaded scene alone.
    BackgroundSceneHolder* holder = OpenScreenWithHolder([](BackgroundSceneHolder& h) {
        h.mapLoadOverrideName = "scene_plain";
        h.setBackgroundSceneActive = true;
    });
    RunUntil([&] { return holder->hasFinished; }, 30);
    EXPECT_TRUE(holder->hasFinished);
    EXPECT_FALSE(holder->scene);
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->name, "scene_plain");
}

TEST_F(BackgroundSceneTest, LoadingAgainUnloadsThePreviousSceneByName) {
    RegisterBackground("scene_cityquest_background", 1);
    RegisterBackground("scene_creatures_background", 1);
    BingoGameplaySettings::mode = M::CityQuest;
    // With autoLoad off the holder stays idle until LoadFromController is called, which leaves the
    // moment of both loads to the test.
    BackgroundSceneHolder* holder = OpenScreenWithHolder([](BackgroundSceneHolder& h) { h.autoLoad = false; });
    RunFrames(2);
    EXPECT_EQ(eng::SceneManager::GetSceneByName("scene_cityquest_background"), nullptr);  // no auto load
    holder->LoadFromController();
    RunUntil([&] { return holder->hasFinished; }, 30);
    ASSERT_NE(eng::SceneManager::GetSceneByName("scene_cityquest_background"), nullptr);
    BingoGameplaySettings::mode = M::CreatureFeeder;
    holder->LoadFromController();
    // Frames are counted here because hasFinished was already true from the first load before this
    // call was made. They must suffice both to load the new scene and to unload the old one.
    RunFrames(5);
    EXPECT_EQ(eng::SceneManager::GetSceneByName("scene_cityquest_background"), nullptr);
    EXPECT_NE(eng::SceneManager::GetSceneByName("scene_creatures_background"), nullptr);
    EXPECT_EQ(holder->previousSceneName, "scene_creatures_background");
}

TEST_F(BackgroundSceneTest, TheMenuBackgroundIsRegisteredWithItsCamera) {
    // No background scene is registered in this test, so the menu scene with its one camera has to
    // come from the regular set-up.
    BackgroundSceneHolder* holder = OpenScreenWithHolder([](BackgroundSceneHolder& h) { h.isMenu = true; });
    RunUntil([&] { return holder->hasFinished; }, 30);
    ASSERT_TRUE(holder->scene);
    ASSERT_EQ(holder->scene->GetNumCameras(), 1);
    EXPECT_TRUE(holder->scene->cameras[0]->gameObject()->activeSelf());
}

TEST(BackgroundCameraTest, ShowNextCameraStepsFromTheAuthoredIndexAndWraps) {
    struct Case {
        int start, cameras, shown;
    };
    // The next index is (start + 1) modulo the number of cameras: -1 gives 0, 2 of 3 wraps to 0,
    // and a single camera stays on itself.
    for (const Case& c : {Case{-1, 3, 0}, Case{0, 3, 1}, Case{2, 3, 0}, Case{0, 1, 0}}) {
        // This test has no fixture, so it resets the engine before each case and once more at the
        // end, which keeps objects from piling up.
        eng::Engine::Reset();
        auto* root = eng::GameObject::Create("Root");
        auto* bg = root->AddComponent<BackgroundScene>();
        for (int i = 0; i < c.cameras; ++i)
            bg->cameras.emplace_back(eng::GameObject::Create("Cam", root->transform())->AddComponent<eng::Camera>());
        bg->currentCameraIndex = c.start;
        bg->ShowNextCamera();
        EXPECT_EQ(bg->currentCameraIndex, c.shown);
        for (int i = 0; i < c.cameras; ++i)
            EXPECT_EQ(bg->cameras[static_cast<size_t>(i)]->gameObject()->activeSelf(), i == c.shown);
        bg->RemoveAllCameras();
        // Removal takes effect during a tick, so the children are counted only after one has run.
        eng::Engine::Tick(0.016f);
        EXPECT_EQ(root->transform()->childCount(), 0);
    }
    eng::Engine::Reset();
}
