/*
 * Follows start-up from the splash scene to the title screen: the game state is renewed, the save
 * file is read into it, the frame rate is set and the title scene is loaded. SetUp registers the
 * start-up scenes, and the tests register a title scene themselves, which has to happen before the
 * splash scene tries to open it. On quit the state is written back to the save file.
 */
#include <gtest/gtest.h>

#include "foundation/scenes/StartupScenes.h"
#include "foundation/state/AutoSaver.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/io/Files.h"
#include "tests/foundation/state/StateTestWorld.h"

namespace {

class SplashScreenTest : public StateTestWorld {
protected:
    void SetUp() override {
        StateTestWorld::SetUp();
        StartupScenes::Register();
    }
    // An empty title screen, for the tests that only follow start-up up to it.
    static void RegisterTitleStandIn() {
        eng::SceneRegistry::Register("scene_titleScreen", [] { eng::GameObject::Create("TitleScreenPlaceholder"); });
    }
    bool TitleScreenLoaded() { return eng::SceneManager::GetSceneByName("scene_titleScreen") != nullptr; }
};

}  // namespace

TEST_F(SplashScreenTest, StartsFreshReadsTheSaveAndOpensTheTitleScreen) {
    RegisterTitleStandIn();
    // The file must exist before the splash scene opens, as its values are expected one frame
    // later. It holds only a few fields; the others must come from the defaults.
    WriteSaveFile(R"({"progress":{"numGamesPlayed":21},"settings":{"fullFrameRate":false,"qualityLevel":1}})");
    GameVars::saveState.progress.NumBingosWon = 99;  // left over from before: replaced by a fresh tree
    ASSERT_TRUE(OpenScreen("scene_splash"));
    RunFrames(1);
    EXPECT_EQ(eng::Application::sleepTimeout, 300);
    EXPECT_FALSE(eng::Application::multiTouchEnabled);
    // Follows from fullFrameRate being false in the file; without a save file the rate is 60, as
    // the next test shows.
    EXPECT_EQ(eng::Application::targetFrameRate, 30);
    EXPECT_EQ(eng::Application::screenWidth, 800);
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 21);
    // NumBingosWon is not in the file. Reading the file over the old tree would have left the 99
    // in place.
    EXPECT_EQ(GameVars::saveState.progress.NumBingosWon, 0);
    EXPECT_EQ(GameVars::saveState.timedChallenges.size(), 3u);  // the fresh tree's starting content
    EXPECT_EQ(GameVars::saveState.ownedShopItems.Count(), 4);

    ASSERT_TRUE(RunUntil([this] { return TitleScreenLoaded(); }));
    EXPECT_EQ(eng::SceneManager::GetSceneByName("scene_splash"), nullptr);
    EXPECT_NE(eng::Find("TitleScreenPlaceholder"), nullptr);
    ASSERT_TRUE(AutoSaver::instance);  // kept across the scene change

    eng::Engine::SendApplicationQuit();
    SaveState_GameVars saved;
    ASSERT_TRUE(saved.FromJson(ReadSaveFile()));
    EXPECT_EQ(saved.progress.numGamesPlayed, 21);
}

TEST_F(SplashScreenTest, FirstRunCreatesTheSaveFileOnQuit) {
    RegisterTitleStandIn();
    // Removes the folder as well as the file, so the save on quit has to create the directories
    // too.
    std::filesystem::remove_all(dataDir);
    ASSERT_TRUE(OpenScreen("scene_splash"));
    ASSERT_TRUE(RunUntil([this] { return TitleScreenLoaded(); }));
    EXPECT_EQ(eng::Application::targetFrameRate, 60);
    eng::Engine::SendApplicationQuit();
    EXPECT_TRUE(eng::Files::Exists(SaveFile()));
}

TEST_F(SplashScreenTest, TheStartUpScenesLeaveTheTitleScreenToItsOwnRegistration) {
    eng::SceneRegistry::Register("scene_titleScreen", [] { eng::GameObject::Create("TitleScreen"); });
    // Opened directly, without the splash scene, so what is found below was built by the title
    // scene's registration alone.
    ASSERT_TRUE(OpenScreen("scene_titleScreen"));
    EXPECT_NE(eng::Find("TitleScreen"), nullptr);
    EXPECT_EQ(eng::Find("TitleScreenPlaceholder"), nullptr);
}
