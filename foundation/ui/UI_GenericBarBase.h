#pragma once
#include <vector>

#include "foundation/ui/UI_PrefabButtonList.h"
#include "platform/ui/RectTransform.h"

class UI_GenericSetup;
class UI_StandardButton;

// A bar of standard buttons placed on the line between its two end markers.
class UI_GenericBarBase : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::RectTransform>> endMarkers;  // marker 0 on the left, marker 1 on the right
    UI_PrefabButtonList testButtonList;
    eng::Ref<eng::GameObject> innerGO;
    eng::Ref<eng::GameObject> innerGO_VIP;

    // The placement gives up shrinking at this pass count (scale 0.51).
    static constexpr int kMaxShrinkPasses = 50;

    void AddButtons(UI_GenericSetup* genericSetup, const UI_PrefabButtonList& list);
    void ClearButtons();
    void RemoveMarkers();
    // Shows or hides the frame art (the VIP art for VIP players); the buttons stay.
    void ShowBar(bool show);

    // Slot of button i of n, and the slot count, for a layout.
    static int Slot(UI_PrefabButtonListLayout layout, int i, int n);
    static int SlotCount(UI_PrefabButtonListLayout layout, int n);
    // The point at the slot between the centres of the two markers.
    eng::Vector3 MarkerPosition(int slot, int count) const;

protected:
    void Fill(UI_GenericSetup* genericSetup, const UI_PrefabButtonList& list);
};
