#pragma once

namespace BadgesContent {
// The badge wall screen, its badge view template and the badge designs.
void RegisterScene();
}  // namespace BadgesContent
