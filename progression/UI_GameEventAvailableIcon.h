#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// The running game event's icon on a screen: shown, with its picture, only while cards can carry
// the event's pick-ups.
class UI_GameEventAvailableIcon : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> innerGO;
    eng::Ref<eng::RawImage> rawImage;

    void Start() override;
};
