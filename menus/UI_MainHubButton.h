#pragma once
#include "foundation/ui/Buttoner.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// One feature button of the main hub with its progress text and bar.
class UI_MainHubButton : public eng::Behaviour {
public:
    eng::Ref<Buttoner> button;
    eng::Ref<eng::Text> infoText;
    eng::Ref<eng::Image> fillBar;

    void SetText(const std::string& text) {
        if (auto* t = infoText.Get()) t->text = text;
    }
    void SetFill(float fill) {
        if (auto* bar = fillBar.Get()) bar->SetFillAmount(fill);
    }
};
