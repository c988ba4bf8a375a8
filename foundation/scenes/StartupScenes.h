#pragma once

namespace StartupScenes {
// "scene_splash": the splash screen, the auto-saver and the attribution and ad services' objects.
void Register();
}  // namespace StartupScenes
