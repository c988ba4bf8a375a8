#pragma once
#include <string>

#include "foundation/state/AutoSaver.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "progression/UnlocksDB.h"
#include "tests/support/GameRunState.h"

// A fresh engine and a fresh game-state hub, with the real content and the in-memory local backend.
class StateTestWorld : public GameTestWorld {
protected:
    std::filesystem::path SaveFile() const;
    void WriteSaveFile(const std::string& text) const;
    std::string ReadSaveFile() const;
    // The backend's copy of the player's save state; empty when there is none.
    std::string BackendSaveState(const std::string& playFabId) const;
};
