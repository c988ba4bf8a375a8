/*
 * Finds a live model renderer through a cached static reference and renders its camera on request.
 * After a snapshot, rt and the camera's target both share the caller's texture.
 */
#include "foundation/anim/RenderTextureObjRenderer.h"

eng::Ref<RenderTextureObjRenderer> RenderTextureObjRenderer::inst_;

RenderTextureObjRenderer* RenderTextureObjRenderer::Inst() {
    if (RenderTextureObjRenderer* cached = inst_.Get(); cached && !cached->IsDestroyPending()) return cached;
    inst_.Reset();
    for (RenderTextureObjRenderer* r : eng::FindObjectsOfType<RenderTextureObjRenderer>(true))
        if (!r->IsDestroyPending()) {
            inst_ = r;
            break;
        }
    return inst_.Get();
}

void RenderTextureObjRenderer::TakeSnapshot(std::shared_ptr<eng::RenderTexture> texture) {
    // Stored before the camera check, so GetRenderTexture answers this texture even when there is
    // no camera and nothing was drawn.
    rt = std::move(texture);
    eng::Camera* camera = cam.Get();
    if (!camera) return;
    camera->targetTexture = rt;
    camera->Render();
}

void RenderTextureObjRenderer::DisableCamera() {
    if (eng::Camera* camera = cam.Get()) camera->SetEnabled(false);
}
