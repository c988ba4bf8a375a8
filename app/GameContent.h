#pragma once

namespace tollymere {
extern const char* const kGameName;

// The shared screen and popup templates of every subsystem: what a screen's generic UI places.
void RegisterSharedTemplates();
// Installs the start-up wiring: the hooks through which the generic UI reaches the backend and
// the economy.
void InstallHooks();
// Installs the hooks and registers every authored scene and template of the game, from one list.
// False when some name was registered twice; each such name is logged with both places.
bool RegisterGameContent();
}  // namespace tollymere
