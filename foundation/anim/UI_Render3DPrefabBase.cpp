/*
 * temporaryRT doubles as the mark that the item is filled. A visible item without it is built, one
 * with it is only drawn again, and an item that is no longer visible but still has it is emptied.
 * The texture is a borrowed temporary one, so each way of emptying the item hands it back through
 * ReleaseTexture.
 */
#include "foundation/anim/UI_Render3DPrefabBase.h"

#include "foundation/anim/RenderTextureObjRendererController.h"
#include "foundation/core/KXUtils.h"

bool UI_Render3DPrefabBase::UpdateGenerated3DPrefab(int index, const eng::Prefab& prefab, eng::RawImage* rawImage,
                                                    eng::Transform* parent) {
    if (IsVisible()) {
        if (temporaryRT) {
            if (RenderTextureObjRenderer* r = prefabInstance.Get()) r->TakeSnapshot(temporaryRT);
            return false;
        }
        temporaryRT = eng::RenderTexture::GetTemporary(kTextureSize, kTextureSize, 24,
                                                       KXUtils::GetSmallestSupportedRenderTextureFormat());
        // With an empty prefab there is no model, but the texture stays, so the item counts as
        // filled and later refreshes do not instantiate again.
        eng::GameObject* go = prefab ? eng::Instantiate(prefab, parent, true) : nullptr;
        instanceGO_ = go;
        prefabInstance = go ? go->GetComponent<RenderTextureObjRenderer>() : nullptr;
        if (go) go->transform()->SetPosition({static_cast<float>(index) * kPlaceSpacing, 0, 0});
        // The camera is switched off so that it does not draw by itself every frame; TakeSnapshot
        // renders it explicitly.
        if (RenderTextureObjRenderer* r = prefabInstance.Get()) r->DisableCamera();
        if (rawImage) {
            rawImage->texture = temporaryRT ? temporaryRT->name : "";
            rawImage->SetEnabled(true);
        }
        if (RenderTextureObjRenderer* r = prefabInstance.Get()) r->TakeSnapshot(temporaryRT);
        return true;
    }
    if (temporaryRT) {
        ReleaseTexture();
        if (rawImage) {
            // The image refers to the texture by name, so the name is cleared once the texture has
            // been handed back.
            rawImage->texture.clear();
            rawImage->SetEnabled(false);
        }
        DestroyInstanceObject();
    }
    return false;
}

void UI_Render3DPrefabBase::RemoveFromController() {
    ReleaseTexture();
    DestroyInstanceObject();
}

void UI_Render3DPrefabBase::DestroyPrefabInstance() {
    // This must come before DestroyInstanceObject, which resets prefabInstance and with it the
    // only key to the controller's entry.
    if (auto* controller = RenderTextureObjRendererController::instance.Get()) controller->Remove(prefabInstance.Get());
    ReleaseTexture();
    DestroyInstanceObject();
}

void UI_Render3DPrefabBase::OnDestroy() { ReleaseTexture(); }

void UI_Render3DPrefabBase::ReleaseTexture() {
    if (temporaryRT) eng::RenderTexture::ReleaseTemporary(temporaryRT);
    // Dropping the pointer makes a second call harmless, as when OnDestroy follows
    // RemoveFromController.
    temporaryRT.reset();
}

void UI_Render3DPrefabBase::DestroyInstanceObject() {
    if (eng::GameObject* go = instanceGO_.Get()) eng::Destroy(go);
    instanceGO_.Reset();
    prefabInstance.Reset();
}
