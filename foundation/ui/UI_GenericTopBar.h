/*
 * Adds an optional title to the shared bar; without a titleText only the buttons are set up.
 */
#pragma once
#include <string>

#include "foundation/ui/UI_GenericBarBase.h"
#include "platform/ui/Graphic.h"

class UI_GenericTopBar : public UI_GenericBarBase {
public:
    eng::Ref<eng::Text> titleText;

    void InitFromController(UI_GenericSetup* genericSetup, const UI_PrefabButtonList& list, const std::string& title);
};
