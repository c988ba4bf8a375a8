/*
 * Add appends a model and hands out the layers of the whole list again. Remove only shortens the
 * list, so the models left keep their layers until the next Add or SetLayers. Awake publishes the
 * object as instance and starts with an empty list.
 */
#include "foundation/anim/RenderTextureObjRendererController.h"

#include <algorithm>

#include "foundation/core/KXUtils.h"
#include "platform/render/LayerMask.h"
#include "platform/render/Light.h"

eng::Ref<RenderTextureObjRendererController> RenderTextureObjRendererController::instance;

void RenderTextureObjRendererController::Awake() {
    instance = this;
    itemList.clear();
}

void RenderTextureObjRendererController::Add(RenderTextureObjRenderer* renderer) {
    itemList.emplace_back(renderer);
    SetLayers();
}

void RenderTextureObjRendererController::Remove(RenderTextureObjRenderer* renderer) {
    // A null renderer matches the entries whose object is gone, so passing null drops those.
    std::erase_if(itemList, [renderer](const eng::Ref<RenderTextureObjRenderer>& r) { return r.Get() == renderer; });
}

void RenderTextureObjRendererController::SetLayers() {
    int layer = eng::LayerMask::NameToLayer("DauberAnimator0");
    if (layer < 0) return;  // the preview layers are authored; without them every camera sees all
    for (auto& ref : itemList) {
        RenderTextureObjRenderer* r = ref.Get();
        if (!r) continue;
        // When the layers run out, the models further down the list keep the layer and masks they
        // had.
        if (layer >= eng::LayerMask::kLayerCount) break;
        KXUtils::SetLayerRecursive(r->gameObject(), layer);
        // The mask holds a single bit: layer 10 gives 1 << 10 = 1024. The lights get the same
        // mask, so that one model's light does not fall on another.
        for (eng::Camera* c : r->GetComponentsInChildren<eng::Camera>(true)) c->cullingMask = 1 << layer;
        for (eng::Light* l : r->GetComponentsInChildren<eng::Light>(true)) l->cullingMask = 1 << layer;
        ++layer;
    }
}
