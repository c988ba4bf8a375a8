#pragma once
#include "foundation/ui/Buttoner.h"
#include "platform/ui/Graphic.h"
#include "progression/NewGameFeatureInfo.h"

// The new-feature notice; OK marks it dismissed and whoever waits on it removes it.
class UI_NewGameFeature_Overlay : public eng::Behaviour {
public:
    eng::Ref<eng::Text> textTitle;
    eng::Ref<eng::Text> textInfo;
    eng::Ref<eng::Image> image;
    eng::Ref<Buttoner> buttonOK;
    bool HasBeenClosed = false;

    void InitFromController(const NewGameFeatureInfo& feature);
    void CloseIt();
};
