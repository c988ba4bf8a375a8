#pragma once
#include "platform/engine/GameObject.h"

// The corner marker of CameraSizeBodger, with a box that shows the framed area (from minus to plus
// the marker's position) while authoring; the box is hidden when the marker is created.
class CameraSizeBodgerObject : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> cubeGO;

    void Awake() override;
    void Update() override;
    // Sets the box to the state it already has.
    void ToggleBox();
};
