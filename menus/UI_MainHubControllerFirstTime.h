#pragma once
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"

// The first-time hub ("scene_mainhub_first_time"): one button that starts the player's first game
// at once, an island-quest game on one card with no power-ups and no entry price.
class UI_MainHubControllerFirstTime : public UI_Screen_Base {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<Buttoner> buttonIslandQuests;

    void Start() override;
    void StartPostPlayfab();
    // Refreshes what the backend holds: combined info without the save state, then the game
    // event, then the server time and the event's pictures.
    void LoadPlayfabStuff();
    void IslandQuestPressed();
};
