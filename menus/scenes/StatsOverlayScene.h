#pragma once

// The stats overlay's scene, "scene_stats".
namespace StatsOverlayScene {
void Register();
}
