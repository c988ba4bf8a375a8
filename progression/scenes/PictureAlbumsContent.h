#pragma once

// The album list "scene_album_quest", the album book "scene_picture_album", the album panel,
// book page and album model templates, and the list's background scene.
namespace PictureAlbumsContent {
void RegisterScenes();
}  // namespace PictureAlbumsContent
