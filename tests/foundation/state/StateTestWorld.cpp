#include "tests/foundation/state/StateTestWorld.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "foundation/state/SaveData.h"
#include "platform/io/Files.h"

void RecordingBackend::StartWritePlayerInfo(WriteDone done) {
    calls.push_back("StartWritePlayerInfo");
    playerInfoTextAtWrite = eng::Files::ReadText(SaveData::GetSaveFullName("GameVars", 1)).value_or("");
    pendingPlayerInfo = std::move(done);
}

int RecordingBackend::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

namespace {
// The hub, the tuning values and the device settings as at process start.
void ResetState() {
    GameVars::ResetRunState();
    AutoSaver::ResetRunState();
    RemoteSettings::Reset();
    UnlocksDB::Unload();
    eng::Application::screenWidth = 1080;
    eng::Application::screenHeight = 1920;
    eng::Application::targetFrameRate = 60;
    eng::Application::sleepTimeout = -1;
    eng::Application::multiTouchEnabled = true;
}
}  // namespace

void StateTestWorld::SetUp() {
    TestWorld::SetUp();
    ResetState();
    eng::Time::SetTimeScale(1);
    GameVars::SetBackend(&backend);
}

void StateTestWorld::TearDown() {
    ResetState();
    TestWorld::TearDown();
}

std::filesystem::path StateTestWorld::SaveFile() const { return dataDir / "SaveGame" / "GameVars_1.txt"; }

void StateTestWorld::WriteSaveFile(const std::string& text) const {
    std::filesystem::create_directories(SaveFile().parent_path());
    std::ofstream(SaveFile(), std::ios::binary) << text;
}

std::string StateTestWorld::ReadSaveFile() const {
    std::ifstream in(SaveFile(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
