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

    // Reads the save file over the state. A missing file leaves the state as it is (a first run,
    // even when an old backup is left). An empty file, or one that is not a JSON object (or not a
    // regular file at all), falls back to the backup when it is good; one that is not a save is
    // moved aside first (kept, with the time in its name). A save some of whose fields could not
    // be read is copied aside once. One log line says what was loaded. True when a save was read.
    static bool ReadSaveFileOver(SaveState_GameVars& state);

    // Before something replaces the whole game state and saves over it (a new account's reset):
    // copies the save file and its backup aside as "GameVars_1.txt.replaced-<time>" (and
    // ".bak.replaced-<time>"), with a log line, so that no progress goes without a copy.
    static void KeepCopiesAside(const std::string& why);

    // Whether the local save is newer than the backend's copy. Once the backend's copy has been
    // taken this run (read over the state, or a new account made), every local save is marked
    // unconfirmed by a file "GameVars_1.txt.unconfirmed" beside it, written before the save and
    // holding a fingerprint of the backend copy it is newer than, until a backend write that
    // carried it succeeds. A run killed in between leaves the mark: when the backend still holds
    // that same copy at the next start, the local save goes to the backend instead of the older
    // copy being read over it; a copy written since by someone else is read as usual.
    static void BackendCopyTaken(const std::string& backendText);
    static bool BackendCopyTaken();
    static void MarkUnconfirmed();  // from the local save
    static int UnconfirmedSaves();  // how many marked saves this run; taken at a send
    // A backend write of `sentText`, taken when UnconfirmedSaves() was `upToSaves`, succeeded.
    static void Confirmed(int upToSaves, const std::string& sentText);
    // True when the mark is there and the backend's copy is still the one the mark was made over.
    static bool LocalSaveIsNewerThan(const std::string& backendText);
    static bool HasUnconfirmedSave();
    static void ResetRunState();
};
