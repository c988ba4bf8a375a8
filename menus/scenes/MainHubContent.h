#pragma once

// The main hub's scene, "scene_mainhub".
namespace MainHubContent {
void RegisterScene();
}
