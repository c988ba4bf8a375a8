#pragma once
#include <functional>

#include "foundation/ui/UI_Screen_Base.h"

class UI_GenericSetup;
struct StorylineNode;

// The base of the hub screens' controllers.
class UI_HubScreen_Base : public UI_Screen_Base {
public:
    // Shows the node's story popup the first time, then (once it is closed) runs goToAction; with no
    // node, or one shown before, runs goToAction at once.
    void GoToOrShowStoryline(UI_GenericSetup* genericUI, const StorylineNode* node, std::function<void()> goToAction);
};
