#pragma once

// The authored pre-level screens: "scene_prelevel_and_powerups", "scene_prelevel_highrollers" and
// the power-up slot template "powerupItemPrefab".
namespace PreLevelContent {
void RegisterScenes();
}  // namespace PreLevelContent
