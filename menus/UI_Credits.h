#pragma once
#include "menus/InfoItemDefs.h"
#include "menus/UI_InfoList.h"
#include "platform/ui/Graphic.h"

class UI_CreditsItem : public eng::Behaviour {
public:
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Image> icon;
    // The heading is the name of the entry's title ("QualityAssurance").
    void InitFromController(const Credits_ItemDef& entry);
};

// The credits ("scene_credits_overlay"): the global database's credits entries in order.
class UI_Credits : public UI_InfoList {
public:
    void AddEntries() override { AddCredits(); }
    void AddCredits();
};
