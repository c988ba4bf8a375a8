#pragma once

// Registers the start-up scene "scene_splash" (the splash screen and the auto-saver) and, until the
// title screen is registered, a stand-in "scene_titleScreen".
void RegisterStartupScenes();
