#pragma once
#include "foundation/anim/Animer.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

// A chest model that the inventory and the chest-opening screen open with its animation.
class ChestOpener : public eng::Behaviour {
public:
    eng::Ref<KXAnim::Animer> openChestAnimer;
    eng::Ref<eng::MeshFilter> baseMeshFilter;
    eng::Ref<eng::MeshRenderer> baseMeshRenderer;
    eng::Ref<eng::MeshFilter> lidMeshFilter;
    eng::Ref<eng::MeshRenderer> lidMeshRenderer;

    void StartOpening() {
        if (KXAnim::Animer* a = openChestAnimer.Get()) a->PlayAnimer();
    }
};
