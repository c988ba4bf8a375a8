#pragma once
#include <memory>
#include <string>

#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Routine.h"
#include "platform/render/RenderTexture.h"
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
    // The prize chest's picture, rendered once.
    std::shared_ptr<eng::RenderTexture> snapshot;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void UseTicketsPressed();
    eng::Routine UseTicketsPressedCR();
    // Renders the 3D template once into a texture of its own and shows it in the chest picture.
    void Take3DItemSnapshot(const std::string& threeDeePrefab, int index);

    // How many tickets move in one frame while `remaining` are left: 1, 10 or 100.
    static int StepFor(int remaining);
};
