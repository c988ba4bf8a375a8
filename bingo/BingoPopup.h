#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/frontend/ScreenGrid.h"
#include "platform/ui/Graphic.h"

// The full-size bingo popup a card shows over itself: plays its animation, then removes itself.
class BingoPopup : public eng::Behaviour, public eng::frontend::LabelledQuads {
public:
    eng::Ref<eng::Text> multiplierText;
    float minSpeed = 0.3f;
    float maxSpeed = 1.0f;
    // What the terminal shows for the popup, before its data text ("BINGO").
    std::string label;

    // Plays the first clip at the saved animation speed and removes the popup after its life:
    // lenModifier when not 0, else the clip's length at that speed. Answers the life in seconds.
    float InitFromController(const std::string& dataStr, int popupType, float lenModifier);

    std::vector<eng::frontend::LabelledQuad> Quads() const override;
    int QuadSortingOrder() const override { return 10; }

private:
    static eng::Routine DestroyAfterCR(eng::Ref<eng::GameObject> go, float seconds);
    std::string shown_;
};
