#pragma once

namespace PhotosContent {
// The photo screen, the selfie camera rig and the screen's button templates.
void RegisterScene();
}  // namespace PhotosContent
