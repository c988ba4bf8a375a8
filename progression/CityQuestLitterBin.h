#pragma once
#include "foundation/anim/Animer.h"
#include "platform/engine/GameObject.h"

class CityQuestController2;

// The bin placed beside the avatar after a walk that earned chests; a tap on it starts the filling.
class CityQuestLitterBin : public eng::Behaviour {
public:
    eng::Ref<KXAnim::Animer> lidAnimer;
    eng::Ref<CityQuestController2> controller;

    void InitFromController(CityQuestController2* owner);
    void OpenLid();
    void OnPointerClick(const eng::PointerEventData&) override;
    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return false; }
};
