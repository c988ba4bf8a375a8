#pragma once
#include <string>

#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"

// The high-roller prize bar: saved high-roller tickets (HighRollerAdvance) move into it, and every
// full bar pays a prize chest.
class UI_Prelevel_HighRoller_Progress : public eng::Behaviour {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::Text> textBingoLevel;
    eng::Ref<eng::Image> fillBar;
    eng::Ref<eng::RawImage> rewardItemRawImage;
    eng::Ref<Buttoner> buttonUseTickets;
    eng::Ref<eng::GameObject> useTicketsPanel;
    eng::Ref<eng::Text> textNumToAdd;
    // Set while the tickets move into the bar.
    bool isMoving = false;

    void Start() override;
    void Update() override;
    void UseTicketsPressed();
    eng::Routine UseTicketsPressedCR();
    // Places the 3D template under the panel, out of the screen's way, and shows its picture.
    void Take3DItemSnapshot(const std::string& threeDeePrefab, int index);

    // How many tickets move in one frame while `remaining` are left: 1, 10 or 100.
    static int StepFor(int remaining);
};
