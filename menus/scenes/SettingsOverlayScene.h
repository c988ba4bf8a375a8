#pragma once

// The settings overlay's scene, "scene_settings_overlay".
namespace SettingsOverlayScene {
void Register();
// The tab group of the overlay's tabs.
constexpr int kTabGroup = 40;
}  // namespace SettingsOverlayScene
