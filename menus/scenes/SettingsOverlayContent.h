#pragma once

namespace SettingsOverlayContent {
// "scene_settings_overlay": the toggles and a close button, with the rest of the overlay still to come.
void RegisterScene();
}  // namespace SettingsOverlayContent
