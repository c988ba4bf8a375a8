#pragma once

// The info overlays: help ("scene_help_overlay") with its pages, the release history, roadmap and
// credits, and the log viewer.
namespace InfoOverlaysContent {
void RegisterScenes();
}
