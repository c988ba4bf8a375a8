#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/state/SaveState_GameVars.h"
#include "platform/services/backend/LocalServer.h"

// The game's local backend store in a data folder, opened the way the game opens it.
std::unique_ptr<svc::backend::LocalServer> OpenStore(const std::filesystem::path& data);
// Writes a play script into dir and answers its path.
std::string WriteScript(const std::filesystem::path& dir, const std::string& name, const std::string& steps);
// The save file of a data folder, read over a default tree; false when it is missing or unreadable.
bool ReadSaveFile(const std::filesystem::path& data, SaveState_GameVars& state);
// The saved amount of a currency; -1 when the save has no entry for it.
int SavedBalance(const SaveState_GameVars& state, CurrencyType type);
// What the quest map's counter of tickets still to play showed in each dump of a run's output, in order.
std::vector<int> QuestMapCounters(const std::string& out);
