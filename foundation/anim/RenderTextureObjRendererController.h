#pragma once
#include <vector>

#include "foundation/anim/RenderTextureObjRenderer.h"
#include "platform/engine/GameObject.h"

// Keeps several preview cameras apart: each renderer of the list gets a render layer of its own,
// from "DauberAnimator0" on, so that its camera sees only its own model.
class RenderTextureObjRendererController : public eng::Behaviour {
public:
    // The last one created.
    static eng::Ref<RenderTextureObjRendererController> instance;
    std::vector<eng::Ref<RenderTextureObjRenderer>> itemList;

    void Awake() override;
    void Add(RenderTextureObjRenderer* renderer);
    void Remove(RenderTextureObjRenderer* renderer);
    void SetLayers();
};
