#pragma once
#include <functional>

#include "foundation/core/DefLibrary.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_HubScreen_Base.h"
#include "platform/engine/Routine.h"
#include "progression/StorylineNode.h"

// The high-roller hub ("scene_highroller_hub"): chooses the standard or the full-house high-roller
// game and opens the high-roller pre-level screen.
class UI_HighRollerHubController : public UI_HubScreen_Base {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<Buttoner> buttonNormalGame;
    eng::Ref<Buttoner> buttonFullHouseGame;
    DefRef<StorylineNode> storyline_NormalGame_FirstTime;
    DefRef<StorylineNode> storyline_FullHouseGame_FirstTime;

    void Start() override;
    void StartPostPlayfab();
    eng::Routine StartPostPlayfabCR();
    void NormalGamePressed();
    void FullHouseGamePresed();
    void GoToOrShowStoryline(const StorylineNode* node, std::function<void()> goToAction);
};
