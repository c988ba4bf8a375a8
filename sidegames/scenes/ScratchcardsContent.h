#pragma once

namespace ScratchcardsContent {
// The scratch-card screen "scene_scratchcards", as far as its card-kind choice.
void RegisterScene();
}  // namespace ScratchcardsContent
