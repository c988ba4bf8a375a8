#pragma once
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// One row of the stats overlay: a label and its value.
class UI_StatsItem : public eng::Behaviour {
public:
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> valueText;
};
