/*
 * Drives AutoSaver through application pause and quit and checks three results: the local save
 * file, the save state held by the test backend, and the telemetry that reached it. The fixture
 * logs a player in, a test adds the component, and one frame runs before a lifecycle event is
 * raised. The local file can be read straight after that event, while backend results are read
 * after RunFrames has let the requests finish. The flags on AutoSaver and the fields of GameVars
 * are static, so tests set them directly.
 */
#include <gtest/gtest.h>

#include "backend/PlayFabCustomEvent_login.h"
#include "backend/PlayFabHelper.h"
#include "foundation/state/AutoSaver.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/io/Files.h"
#include "tests/foundation/state/StateTestWorld.h"

namespace {

class AutoSaverTest : public StateTestWorld {
protected:
    void SetUp() override {
        StateTestWorld::SetUp();
        me = LogIn();
    }
    AutoSaver* MakeSaver(const std::string& name = "AutoSaver") {
        return eng::GameObject::Create(name)->AddComponent<AutoSaver>();
    }
    // Saves made since the last look: the games count tells them apart.
    static int GamesIn(const std::optional<std::string>& text) {
        // Missing text and text that does not parse both give -1, so "no save" stays distinct from
        // a save with 0 games.
        SaveState_GameVars read;
        if (!text || !read.FromJson(*text)) return -1;
        return read.progress.numGamesPlayed;
    }
    int SavedGames() { return GamesIn(eng::Files::ReadText(SaveFile())); }
    int BackendGames() { return GamesIn(backend->PlayerData(me, "SaveState")); }
    // Puts one event into the telemetry buffer; answers how many of them the backend holds.
    static void BufferAnEvent() { PlayFabCustomEvent_login().Send(); }
    int TelemetrySent() { return static_cast<int>(backend->Telemetry().size()); }

    std::string me;
};

}  // namespace

TEST_F(AutoSaverTest, QuitSendsTelemetrySavesLocallyThenWritesOnceToTheBackend) {
    MakeSaver();
    RunFrames(1);
    BufferAnEvent();
    GameVars::saveState.progress.numGamesPlayed = 3;
    // An unusual time scale is set so the check after the quit can show that saving leaves it at
    // 0.25.
    eng::Time::SetTimeScale(0.25f);
    eng::Engine::SendApplicationQuit();
    // No frame has run since the quit, so the file has to be written inside the quit call itself.
    EXPECT_EQ(SavedGames(), 3);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.25f);
    RunFrames(3);
    EXPECT_EQ(TelemetrySent(), 1);
    EXPECT_EQ(BackendGames(), 3);
    EXPECT_TRUE(eng::Log::Contains("WriteSaveDataReturned"));
}

TEST_F(AutoSaverTest, NoWritesAtAllOnceSwitchedOff) {
    MakeSaver();
    RunFrames(1);
    AutoSaver::DisableAllWritesBecauseQuitting();
    BufferAnEvent();
    eng::Engine::SendApplicationPause(true);
    BufferAnEvent();
    eng::Engine::SendApplicationQuit();
    RunFrames(3);
    EXPECT_FALSE(eng::Files::Exists(SaveFile()));
    EXPECT_EQ(BackendGames(), -1);
    EXPECT_EQ(TelemetrySent(), 2) << "telemetry still goes at pause and quit";
}

TEST_F(AutoSaverTest, PauseSavesOnlyWhenSavingOnPauseIsAllowed) {
    MakeSaver();
    RunFrames(1);
    AutoSaver::SetCanSaveDataOnApplicationPause(false);
    BufferAnEvent();
    eng::Engine::SendApplicationPause(true);
    RunFrames(3);
    EXPECT_FALSE(eng::Files::Exists(SaveFile()));
    EXPECT_EQ(BackendGames(), -1);
    EXPECT_EQ(TelemetrySent(), 1);
    EXPECT_TRUE(eng::Log::Contains("OnApplicationPause"));

    // The first pause has already logged this name, so the log must be emptied or the EXPECT_FALSE
    // below would find the old line.
    eng::Log::ClearRecent();
    BufferAnEvent();
    eng::Engine::SendApplicationPause(false);  // resuming: telemetry only
    RunFrames(3);
    EXPECT_EQ(TelemetrySent(), 2);
    EXPECT_FALSE(eng::Log::Contains("OnApplicationPause"));
    EXPECT_FALSE(eng::Files::Exists(SaveFile()));

    AutoSaver::SetCanSaveDataOnApplicationPause(true);
    GameVars::saveState.progress.numGamesPlayed = 8;
    eng::Engine::SendApplicationPause(true);
    EXPECT_EQ(SavedGames(), 8);
    RunFrames(3);
    EXPECT_EQ(BackendGames(), 8);
    EXPECT_TRUE(eng::Log::Contains("WriteSaveDataReturned"));
}

TEST_F(AutoSaverTest, ASecondAutoSaverDestroysItself) {
    // Held requests stay countable, so each attempted backend save shows as one more: 1 after the
    // pause, then 2 after the quit.
    backend->InjectFault("UpdateUserData", svc::backend::Fault::Hold(), svc::backend::LocalServer::kAlways);
    AutoSaver* first = MakeSaver();
    RunFrames(1);
    // A Ref, not a raw pointer, because the object is gone by the time it is tested below.
    eng::Ref<AutoSaver> second = MakeSaver("AutoSaver (2)");
    eng::Engine::SendApplicationPause(true);  // the same frame: the newcomer must stay quiet
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(AutoSaver::instance.Get(), first);
    EXPECT_EQ(backend->HeldCount("UpdateUserData"), 1);

    eng::SceneRegistry::Register("scene_empty", [] {});
    // The first saver has to outlive a change of scene and still answer the quit.
    ASSERT_TRUE(OpenScreen("scene_empty"));
    EXPECT_EQ(AutoSaver::instance.Get(), first);
    eng::Engine::SendApplicationQuit();
    EXPECT_EQ(backend->HeldCount("UpdateUserData"), 2);
}

TEST_F(AutoSaverTest, NothingGoesToTheBackendWhileNotLoggedIn) {
    // Drops the session SetUp opened, while me still names the player whose backend record must
    // stay empty.
    svc::backend::Client::Default().ForgetSession();
    MakeSaver();
    RunFrames(1);
    // Emplacing starts the optional buffer empty, so a size of 1 at the end means that exactly
    // this event was kept.
    PlayFabHelper::telemetryEvents.emplace();
    PlayFabHelper::telemetryEvents->push_back({"custom.tollymere", "vmr_login", nlohmann::json::object()});
    eng::Engine::SendApplicationPause(true);
    RunFrames(3);
    EXPECT_TRUE(eng::Files::Exists(SaveFile()));
    EXPECT_EQ(BackendGames(), -1);
    EXPECT_FALSE(eng::Log::Contains("WriteSaveDataReturned"));
    ASSERT_TRUE(PlayFabHelper::telemetryEvents.has_value()) << "the buffer waits for a login";
    EXPECT_EQ(PlayFabHelper::telemetryEvents->size(), 1u);
}
