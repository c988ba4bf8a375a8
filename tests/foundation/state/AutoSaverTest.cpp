#include <gtest/gtest.h>

#include "foundation/state/AutoSaver.h"
#include "foundation/state/GameVars.h"
#include "platform/io/Files.h"
#include "tests/foundation/state/StateTestWorld.h"

namespace {

class AutoSaverTest : public StateTestWorld {
protected:
    AutoSaver* MakeSaver(const std::string& name = "AutoSaver") {
        return eng::GameObject::Create(name)->AddComponent<AutoSaver>();
    }
    // Saves made since the last look: the file's games count tells them apart.
    int SavedGames() {
        auto text = eng::Files::ReadText(SaveFile());
        SaveState_GameVars read;
        if (!text || !read.FromJson(*text)) return -1;
        return read.progress.numGamesPlayed;
    }
};

}  // namespace

TEST_F(AutoSaverTest, QuitSavesLocallyThenWritesOnceToTheBackend) {
    MakeSaver();
    RunFrames(1);
    GameVars::saveState.progress.numGamesPlayed = 3;
    eng::Time::SetTimeScale(0.25f);
    eng::Engine::SendApplicationQuit();
    EXPECT_EQ(SavedGames(), 3);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.25f);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"SendRemainingTelemetryEvents", "quit_game OnApplicationQuit",
                                                       "quit_game OnApplicationQuit - WriteInfo",
                                                       "WritePlayerInfoImmediately"}));
    EXPECT_TRUE(eng::Log::Contains("WriteSaveDataReturned"));
}

TEST_F(AutoSaverTest, NoWritesAtAllOnceSwitchedOff) {
    MakeSaver();
    RunFrames(1);
    AutoSaver::DisableAllWritesBecauseQuitting();
    eng::Engine::SendApplicationPause(true);
    eng::Engine::SendApplicationQuit();
    EXPECT_FALSE(eng::Files::Exists(SaveFile()));
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"SendRemainingTelemetryEvents", "SendRemainingTelemetryEvents"}));
}

TEST_F(AutoSaverTest, PauseSavesOnlyWhenSavingOnPauseIsAllowed) {
    MakeSaver();
    RunFrames(1);
    AutoSaver::SetCanSaveDataOnApplicationPause(false);
    eng::Engine::SendApplicationPause(true);
    EXPECT_FALSE(eng::Files::Exists(SaveFile()));
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"SendRemainingTelemetryEvents", "quit_game OnApplicationPause Is Paused"}));
    EXPECT_TRUE(eng::Log::Contains("OnApplicationPause"));

    backend.calls.clear();
    eng::Engine::SendApplicationPause(false);  // resuming: telemetry only
    EXPECT_EQ(backend.calls, std::vector<std::string>{"SendRemainingTelemetryEvents"});

    backend.calls.clear();
    AutoSaver::SetCanSaveDataOnApplicationPause(true);
    GameVars::saveState.progress.numGamesPlayed = 8;
    eng::Engine::SendApplicationPause(true);
    EXPECT_EQ(SavedGames(), 8);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"SendRemainingTelemetryEvents", "quit_game OnApplicationPause Is Paused",
                                                       "WritePlayerInfoImmediately",
                                                       "quit_game OnApplicationPause Is Paused - WriteInfo"}));
}

TEST_F(AutoSaverTest, ASecondAutoSaverDestroysItself) {
    AutoSaver* first = MakeSaver();
    RunFrames(1);
    eng::Ref<AutoSaver> second = MakeSaver("AutoSaver (2)");
    eng::Engine::SendApplicationPause(true);  // the same frame: the newcomer must stay quiet
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(AutoSaver::instance.Get(), first);
    EXPECT_EQ(backend.Count("WritePlayerInfoImmediately"), 1);

    eng::SceneRegistry::Register("scene_empty", [] {});
    ASSERT_TRUE(OpenScreen("scene_empty"));
    EXPECT_EQ(AutoSaver::instance.Get(), first);
    eng::Engine::SendApplicationQuit();
    EXPECT_EQ(backend.Count("WritePlayerInfoImmediately"), 2);
}
