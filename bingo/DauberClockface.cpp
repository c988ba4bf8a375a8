/*
 * Turns the clock's hands on each update; the time is read once, so all three angles belong to the
 * same instant, and a missing hand is skipped.
 */
#include "bingo/DauberClockface.h"

#include "platform/io/DateTime.h"

namespace {
void Turn(eng::Transform* hand, float degrees) {
    if (hand) hand->localRotation = eng::Quaternion::Euler(0, 0, degrees);
}
}  // namespace

void DauberClockface::Update() {
    const eng::DateTime now = eng::DeviceClock::Now();
    Turn(hourHand.Get(), HourAngle(now.Hour()));
    Turn(minuteHand.Get(), MinuteAngle(now.Minute()));
    Turn(secondHand.Get(), SecondAngle(now.Second()));
}
