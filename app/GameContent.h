#pragma once

namespace tollymere {
extern const char* const kGameName;
// Registers every authored scene and template of the game with the engine.
// Each subsystem adds its own registration call here.
void RegisterGameContent();
}  // namespace tollymere
