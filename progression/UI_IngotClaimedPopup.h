#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "progression/UI_IngotQuestPattern.h"

struct BingoLineDef;

// The short popup that shows the ingot just claimed, then removes itself.
class UI_IngotClaimedPopup : public eng::Behaviour {
public:
    eng::Ref<UI_IngotQuestPattern> pattern;
    float timeToDisplay = 2;

    void InitFromController(const BingoLineDef* claimed);

private:
    eng::Routine RemoveAfterCR(float seconds);
};
