#pragma once
#include "menus/InfoItemDefs.h"
#include "menus/UI_InfoList.h"
#include "platform/ui/Graphic.h"

class UI_RoadmapItem : public eng::Behaviour {
public:
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> nameText;
    void InitFromController(const Roadmap_ItemDef& entry);
};

// The roadmap ("scene_roadmap_overlay"): the global database's roadmap entries in order.
class UI_Roadmap : public UI_InfoList {
public:
    void AddEntries() override { AddRoadmap(); }
    void AddRoadmap();
};
