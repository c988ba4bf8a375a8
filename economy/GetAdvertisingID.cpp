/*
 * Clears the stored advertising id before asking the device, so it stays empty while the answer is
 * pending, after an error or when tracking is off.
 */
#include "economy/GetAdvertisingID.h"

#include "foundation/state/GameVars.h"
#include "platform/engine/Log.h"

void GetAdvertisingID::Start() {
    GameVars::advertisingID = std::string();
    svc::device::Device::Current().RequestAdvertisingId(&OnAnswer);
}

void GetAdvertisingID::OnAnswer(const svc::device::AdvertisingIdAnswer& answer) {
    eng::Log::Info("advertisingId " + answer.id + " " + (answer.trackingEnabled ? "True" : "False") + " " +
                   answer.error);
    if (answer.trackingEnabled && !answer.id.empty()) GameVars::advertisingID = answer.id;
}
