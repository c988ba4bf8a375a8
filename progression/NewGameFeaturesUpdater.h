#pragma once
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/GameObject.h"

// On a screen that announces new features: once the player has played more than four games, each
// unread announcement shows 2 seconds after the screen starts, one after the other.
class NewGameFeaturesUpdater : public eng::Behaviour {
public:
    eng::Ref<UI_GenericSetup> genericUI;

    void Start() override { StartCoroutine(ShowNewFeaturesCR()); }

private:
    eng::Routine ShowNewFeaturesCR();
};
