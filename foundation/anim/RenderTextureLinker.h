#pragma once
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Graphic.h"

// A fixed camera-to-picture link of a screen: the camera renders into a texture of its own that
// every listed raw image shows. The texture goes with the component.
class RenderTextureLinker : public eng::Behaviour {
public:
    static constexpr int kDepthBits = 16;

    int tex_width = 256;
    int tex_height = 256;
    eng::Ref<eng::Camera> cam;
    std::vector<eng::Ref<eng::RawImage>> rawImages;
    std::shared_ptr<eng::RenderTexture> rt;

    void Awake() override;
    void OnDestroy() override;
};
