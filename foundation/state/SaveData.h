#pragma once
#include <string>
#include <string_view>

struct SaveState_GameVars;

// The local save file: SaveGame/GameVars_1.txt in the persistent data folder.
class SaveData {
public:
    static std::string GetSaveFilePathName();
    static std::string GetSaveFullName(const std::string& chunkName, int version);
    static std::string GetLoadFullName(const std::string& chunkName, int version);

    // The save that screens use: writes with the game's time scale held at 0, then restores it.
    static void LocalSaveAll();

    // Replaces the save file so that a crash at any moment leaves a whole one (the previous good
    // file is kept as a backup). False, logged, when it could not be written.
    static bool WriteSaveFile(std::string_view text);

    // Reads the save file over the state. A missing file leaves the state as it is. A file that is
    // not a JSON object is moved aside (kept, with the time in its name) and the backup is read
    // instead when it is good. One log line says what was loaded. True when a save was read.
    static bool ReadSaveFileOver(SaveState_GameVars& state);
};
