#pragma once

namespace ScratchcardsContent {
// The scratch-card screen "scene_scratchcards" with its eight card games.
void RegisterScene();
// The 3D backdrops loaded beside the screen, one per card kind.
void RegisterBackgroundScenes();
}  // namespace ScratchcardsContent
