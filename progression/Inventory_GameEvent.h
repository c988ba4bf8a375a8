#pragma once
#include <string>

#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/state/SaveState_GameEvent.h"
#include "foundation/ui/Buttoner.h"
#include "platform/ui/Graphic.h"

// The running game event's panel of the inventory: its texts and pictures, the items collected,
// the time left and the way to the event screen.
class Inventory_GameEvent : public UI_ScrollerBase {
public:
    eng::Ref<eng::RawImage> introImage;
    eng::Ref<eng::RawImage> currencyImage;
    eng::Ref<Buttoner> buttonerView;
    eng::Ref<eng::Text> timeText;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> infoText;
    eng::Ref<eng::Text> objectiveText;
    eng::Ref<eng::Text> buttonText;
    eng::Ref<eng::Image> objectiveFillImage;
    eng::Ref<eng::GameObject> timerGO;
    SaveState_GameEvent* ev = nullptr;  // the saved event, which lives as long as the save state
    int lastSeconds = -99999;
    int lastMyCurrency = -999999;
    std::string lastEventItemname;

    void Awake() override;
    void Update() override;
    void InitFromController(SaveState_GameEvent& gameEvent);
    void Refresh();
    void LoadImages();
    void ViewPressed();
};
