#pragma once

// The stats overlay's scene, "scene_stats".
namespace StatsOverlayContent {
void RegisterScene();
}
