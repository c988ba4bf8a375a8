#pragma once
#include "platform/ui/Graphic.h"

// The label of a standard button.
class UI_StandardButton_TextOverlay : public eng::Behaviour {
public:
    eng::Ref<eng::Text> titleText;
};
