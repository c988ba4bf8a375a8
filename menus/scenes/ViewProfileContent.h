#pragma once

// The profile overlay's scene, "scene_view_profile".
namespace ViewProfileContent {
void RegisterScene();
}
