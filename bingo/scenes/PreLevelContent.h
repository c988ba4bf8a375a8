#pragma once

// The authored pre-level screens: "scene_prelevel_and_powerups", "scene_prelevel_highrollers" and
// the power-up slot template "powerupItemPrefab".
namespace PreLevelContent {
// The feature gate of the power-up draws (UnlocksDB).
inline constexpr const char* kPowerupsUnlockID = "unlock_powerups";
void RegisterScenes();
}  // namespace PreLevelContent
