/*
 * Awake makes the texture and hands it to the camera as an object and to the raw images by name;
 * OnDestroy unlinks the camera and releases it. Without a camera no texture is made.
 */
#include "foundation/anim/RenderTextureLinker.h"

#include <atomic>

#include "foundation/core/KXUtils.h"

void RenderTextureLinker::Awake() {
    eng::Camera* c = cam.Get();
    if (!c) return;
    rt = std::make_shared<eng::RenderTexture>(tex_width, tex_height, kDepthBits,
                                              KXUtils::GetSmallestSupportedRenderTextureFormat());
    // Raw images show textures by name: each linker's texture gets one of its own.
    static std::atomic<int> serial{0};
    // The first linker, on an object named "Shop", gets "RenderTextureLinker/Shop#1".
    rt->name = "RenderTextureLinker/" + gameObject()->name + "#" + std::to_string(++serial);
    rt->Create();
    c->targetTexture = rt;
    for (auto& image : rawImages)
        if (eng::RawImage* raw = image.Get()) raw->texture = rt->name;
}

void RenderTextureLinker::OnDestroy() {
    if (!rt) return;
    // A camera that has since been given another target keeps it.
    if (eng::Camera* c = cam.Get(); c && c->targetTexture == rt) c->targetTexture.reset();
    rt->Release();
    rt.reset();
}
