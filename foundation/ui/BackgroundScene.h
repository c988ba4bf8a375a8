#pragma once
#include <vector>

#include "platform/render/Camera.h"

// The root of a background scene: the cameras it keeps and the one in use.
class BackgroundScene : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Camera>> cameras;
    int currentCameraIndex = 0;

    // Removes every other camera under the root and puts the listed ones behind the interface.
    void InitCameras();
    void ShowNextCamera();
    void UseCamera(int index, bool showCamPreview);
    int GetNumCameras() const { return static_cast<int>(cameras.size()); }
    void RemoveAllCameras();
};
