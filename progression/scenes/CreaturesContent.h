#pragma once

namespace CreaturesContent {
// The creature screen, its card template, the card's food and effect templates and the screen's
// background scene.
void RegisterScene();
}  // namespace CreaturesContent
