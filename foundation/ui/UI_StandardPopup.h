#pragma once
#include "foundation/ui/Overlayer.h"

enum class StandardPopupType { Settings = 0 };

// A popup a standard button's row can name; placed in the screen's popup container.
class UI_StandardPopup : public eng::Behaviour {
public:
    StandardPopupType standardPopupType = StandardPopupType::Settings;
    eng::Ref<Overlayer> overlayer;

    // Plays its appear animation.
    void InitFromController();
};
