#pragma once
#include <string>

#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// The lock on a feature button: while the feature is closed the button does not react and the lock
// tells how many more games open it; a tap on the lock explains the feature.
class ButtonLock : public eng::Behaviour {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::GameObject> gameObjectToDisable;  // not used
    eng::Ref<Buttoner> buttonToDisable;
    eng::Ref<eng::GameObject> unlockGO;
    eng::Ref<eng::Text> infoText;
    // The gate's id in the unlocks database; empty makes the lock inert.
    std::string unlockDefinition;
    std::string storylineInfo;  // story node name, optional
    bool canClickStoryline = true;

    bool HandlesPointer() const override { return true; }
    void Start() override { RefreshLock(); }
    void Update() override;
    void OnPointerClick(const eng::PointerEventData&) override;

    void RefreshLock();

private:
    eng::Routine ShowInfoCR(StorylineNode node);
};
