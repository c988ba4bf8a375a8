#pragma once
#include "platform/engine/GameObject.h"

// The base of the generic popups.
class UI_GenericPopupBase : public eng::Behaviour {
public:
    // Puts the shared popup background behind the popup's content, stretched to fill it.
    void AddBackground();
};
