#pragma once
#include "platform/engine/GameObject.h"
#include "platform/services/device/Device.h"

// Asks the platform for the advertising id once, when its scene starts; the id is kept only when
// the player allows tracking.
class GetAdvertisingID : public eng::Behaviour {
public:
    void Start() override;
    static void OnAnswer(const svc::device::AdvertisingIdAnswer& answer);
};
