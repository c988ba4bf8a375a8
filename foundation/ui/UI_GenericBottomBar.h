/*
 * A bar whose placement and frame logic come from UI_GenericBarBase.
 */
#pragma once
#include "foundation/ui/UI_GenericBarBase.h"

class UI_GenericBottomBar : public UI_GenericBarBase {
public:
    void InitFromController(UI_GenericSetup* genericSetup, const UI_PrefabButtonList& list);
};
