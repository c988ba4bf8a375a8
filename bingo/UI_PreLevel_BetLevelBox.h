#pragma once
#include "foundation/ui/Buttoner.h"
#include "platform/ui/Graphic.h"

// The bet level chooser: minus and plus within the levels unlocked by games played.
class UI_PreLevel_BetLevelBox : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> lockedOverlayGO;
    eng::Ref<eng::GameObject> buttonPlusLockedOverlayGO;
    eng::Ref<eng::Text> lockedOverlayInfoText;
    eng::Ref<eng::Text> textBetLevel;
    eng::Ref<eng::Text> textUnlock;
    eng::Ref<Buttoner> buttonMinus;
    eng::Ref<Buttoner> buttonPlus;

    // Binds the buttons, brings a saved bet level above the unlocked ones down to the highest
    // unlocked one, and draws the box.
    void InitFromController();
    void SetText();
    void SetButtonsActive();
    void MinusPressed();
    void PlusPressed();
    // Debug keys: A and S take 50 games played off or on.
    void Update() override;

private:
    void Redraw();
};
