#pragma once
#include "foundation/core/KXUtils.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Overlay_Base.h"
#include "platform/engine/Scene.h"

// The base of the overlays that list authored entries (releases, roadmap, credits, the log): each
// entry is the entry template made under itemsParent with a reset transform, once, when it starts.
class UI_InfoList : public UI_Overlay_Base {
public:
    eng::Ref<eng::Transform> itemsParent;
    eng::Prefab itemScenePrefab;
    eng::Ref<UI_GenericSetup> genericUI;

    void Start() override {
        eng::Ref<UI_InfoList> self(this);
        LoginStart([self] {
            if (auto* s = self.Get()) s->StartPostPlayfab();
        });
    }
    virtual void StartPostPlayfab() {
        GenerateOverlayLoader();
        if (auto* g = genericUI.Get()) g->InitFromController();
        AddEntries();
    }
    virtual void AddEntries() = 0;

protected:
    // A new entry's component T; none without the template or the parent.
    template <class T>
    T* AddEntry() {
        eng::Transform* parent = itemsParent.Get();
        eng::GameObject* go = parent && itemScenePrefab ? eng::Instantiate(itemScenePrefab) : nullptr;
        if (!go) return nullptr;
        KXUtils::SetTransformParentAndReset(go->transform(), parent);
        return go->GetComponent<T>();
    }
};
