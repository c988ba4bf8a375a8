#pragma once

// The cosmetic shop "scene_shop" with its row, title and item templates, and the preview models
// of the avatars and bingo animations it shows.
namespace ShopContent {
void RegisterScene();
void RegisterTemplates();
}  // namespace ShopContent
