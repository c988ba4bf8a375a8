#pragma once

class BingoLinks;

// The authored objects of a game of bingo.
namespace BingoGameplayContent {
// The templates a game instantiates: "BingoCard", "BingoRackBall", "BingoRackBall_Powerup",
// "PowerupEffectMover", the collectibles, the tap feedback, the bingo popups and the dauber and
// power-up preview models (RegisterPreviewModels).
void RegisterTemplates();
// The game's objects in the scene being built: the reference holder with the simulator, the
// controller, the rack, the end countdown, the called-numbers board, the pot, the high-roller
// counter and the parent of the cards. Answers the reference holder.
BingoLinks* BuildGameplayObjects();
// The game screen "scene_bingo_gameplay": the game's objects with the screen around them (generic
// UI, HUD, settings button, booster-card anchors, the scrolling row, the level over), whose
// controller starts a game when the screen starts.
void RegisterScene();
}  // namespace BingoGameplayContent
