#pragma once

namespace TitleScreenContent {
// "scene_titleScreen": the title screen and its login flow.
void RegisterScene();
}  // namespace TitleScreenContent
