/*
 * Gives state tests direct access to the save file on disk and to the backend's copy.
 */
#include "tests/foundation/state/StateTestWorld.h"

#include <fstream>
#include <sstream>

std::filesystem::path StateTestWorld::SaveFile() const { return dataDir / "SaveGame" / "GameVars_1.txt"; }

void StateTestWorld::WriteSaveFile(const std::string& text) const {
    std::filesystem::create_directories(SaveFile().parent_path());
    std::ofstream(SaveFile(), std::ios::binary) << text;
}

// A file that cannot be opened yields an empty string, since nothing is copied from the stream
// buffer.
std::string StateTestWorld::ReadSaveFile() const {
    std::ifstream in(SaveFile(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string StateTestWorld::BackendSaveState(const std::string& playFabId) const {
    return backend->PlayerData(playFabId, "SaveState").value_or("");
}
