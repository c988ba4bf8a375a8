#pragma once

namespace DemoNavContent {
// The two demo screens that the front-end checks play through (not game screens).
void RegisterScenes();
}  // namespace DemoNavContent
