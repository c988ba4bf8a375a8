/*
 * Strips a background scene down to its listed cameras and shows one at a time: InitCameras drops
 * the rest, then ShowNextCamera steps the index and UseCamera activates the match.
 */
#include "foundation/ui/BackgroundScene.h"

#include <algorithm>

void BackgroundScene::InitCameras() {
    for (auto* cam : GetComponentsInChildren<eng::Camera>(true)) {
        bool listed =
            std::any_of(cameras.begin(), cameras.end(), [&](const eng::Ref<eng::Camera>& c) { return c == cam; });
        if (!listed) eng::Destroy(cam->gameObject());
    }
    for (auto& cam : cameras)
        if (cam) cam->depth = -1;
}

void BackgroundScene::ShowNextCamera() {
    // The step comes before the use: from index 0 with three cameras the first call shows camera
    // 1, with one camera it wraps to 0.
    ++currentCameraIndex;
    if (currentCameraIndex >= GetNumCameras()) currentCameraIndex = 0;
    UseCamera(currentCameraIndex, false);
}

void BackgroundScene::UseCamera(int index, bool /*showCamPreview*/) {
    for (int i = 0; i < GetNumCameras(); ++i)
        if (auto* cam = cameras[static_cast<size_t>(i)].Get()) cam->gameObject()->SetActive(i == index);
}

void BackgroundScene::RemoveAllCameras() {
    for (auto* cam : GetComponentsInChildren<eng::Camera>(true)) eng::Destroy(cam->gameObject());
}
