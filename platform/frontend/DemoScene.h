#pragma once

namespace eng::frontend {

// A small screen that exercises the front ends: a counter and the button that raises it, a popup
// opened by a button and closed by its own button or the device back key, a name field, and three
// labelled quads. The binary's front-end checks (tests/app) play it through `run --script` and
// `play --scene`; it is not part of the game.
inline constexpr const char* kFrontEndDemoScene = "scene_frontend_demo";
void RegisterFrontEndDemoScene();

}  // namespace eng::frontend
