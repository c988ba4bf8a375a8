#pragma once
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"

struct StorylineNode;

// The mode's title on the pre-level screen, with an info button that shows the mode's story popup.
class UI_PreLevel_GameType : public eng::Behaviour {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::Text> titleText;
    eng::Ref<Buttoner> buttonInfo;

    void Start() override;
    void InfoPressed();
    eng::Routine InfoPressedCR();

    // The current mode's story node (GlobalDatabase.gameplayModeInfo); none when the mode has none.
    static const StorylineNode* GetModeNode();
};
