#pragma once
#include "platform/engine/GameObject.h"

// A dauber model's clock: its hands show the device's local time.
class DauberClockface : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> hourHand;
    eng::Ref<eng::Transform> minuteHand;
    eng::Ref<eng::Transform> secondHand;

    void Update() override;

    // Clockwise turns about the depth axis, in degrees, for a time of day (a 12-hour dial; each
    // hand moves in whole steps of its own unit).
    static float HourAngle(int hour) { return -30.0f * static_cast<float>(hour % 12); }
    static float MinuteAngle(int minute) { return -6.0f * static_cast<float>(minute); }
    static float SecondAngle(int second) { return -6.0f * static_cast<float>(second); }
};
