#pragma once

namespace InventoryContent {
// The inventory's panel templates and the prize card with its holder.
void Register();
// The chest models ("opener_chest_..."), their list previews ("preview_chest_..."), the booster
// previews and the chests' opening particles.
void RegisterModels();
// The inventory "scene_bingo_box" and the chest-opening screen "scene_open_consumable".
void RegisterScenes();
}  // namespace InventoryContent
