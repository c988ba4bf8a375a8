#pragma once

namespace CreaturesContent {
// The creature screen, its card template and the card's food and effect templates.
void RegisterScene();
}  // namespace CreaturesContent
