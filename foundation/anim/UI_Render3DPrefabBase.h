#pragma once
#include <memory>

#include "foundation/anim/RenderTextureObjRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Graphic.h"

// The base of list items that show a live picture of a 3D model. An item holds its model and its
// texture only while it is visible, and renders the model again on every refresh.
class UI_Render3DPrefabBase : public eng::Behaviour {
public:
    std::shared_ptr<eng::RenderTexture> temporaryRT;
    eng::Ref<RenderTextureObjRenderer> prefabInstance;

    // Items call it on every refresh. While visible, the first call makes the texture and the
    // model (placed at x = index x 100 so that the models of a list stay out of each other's
    // view) and answers true; later calls render again. Once not visible it releases both.
    bool UpdateGenerated3DPrefab(int index, const eng::Prefab& prefab, eng::RawImage* rawImage, eng::Transform* parent);
    // Releases the texture and destroys the model; the item is empty afterwards.
    void RemoveFromController();
    // The same, also taking the model off the preview controller's list, so that the next refresh
    // builds a fresh model (from whichever template it is given then).
    void DestroyPrefabInstance();

    virtual bool IsVisible() const { return true; }
    void OnDestroy() override;

    static constexpr int kTextureSize = 256;
    static constexpr float kPlaceSpacing = 100;

private:
    void ReleaseTexture();
    void DestroyInstanceObject();
    // The instance's root object; kept apart from prefabInstance so that a template without a
    // renderer component still goes away with the item.
    eng::Ref<eng::GameObject> instanceGO_;
};
