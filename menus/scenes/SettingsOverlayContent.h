#pragma once

// The settings overlay's scene, "scene_settings_overlay".
namespace SettingsOverlayContent {
void RegisterScene();
// The tab group of the overlay's tabs.
constexpr int kTabGroup = 40;
}  // namespace SettingsOverlayContent
