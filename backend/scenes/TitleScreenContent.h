#pragma once

namespace TitleScreenContent {
// "scene_titleScreen": the title screen and its login flow.
void RegisterScene();
// The link gift preview model.
void RegisterTemplates();
}  // namespace TitleScreenContent
