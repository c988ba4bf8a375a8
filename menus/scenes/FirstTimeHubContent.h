#pragma once

namespace FirstTimeHubContent {
// "scene_mainhub_first_time": the hub a new player meets, with its one button to the first game.
void RegisterScene();
}  // namespace FirstTimeHubContent
