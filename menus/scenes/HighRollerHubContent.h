#pragma once

// The high-roller hub's scene, "scene_highroller_hub".
namespace HighRollerHubContent {
void RegisterScene();
}
