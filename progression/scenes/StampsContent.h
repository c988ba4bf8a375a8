#pragma once

namespace StampsContent {
// The stamp book screen and its title, row and stamp templates.
void RegisterScene();
}  // namespace StampsContent
