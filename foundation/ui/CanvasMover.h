#pragma once
#include "platform/engine/GameObject.h"

// Straightens a canvas and sets how it is drawn: on the screen through a camera, or as an overlay.
class CanvasMover : public eng::Behaviour {
public:
    bool use_ScreenSpace_Camera = true;
    void Awake() override;
};
