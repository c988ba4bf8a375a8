#pragma once
#include <string>

#include "platform/io/Json.h"
#include "progression/GameEventDef.h"

// Result of "Client_TestGameEvent": the event running now, if any, and the next one.
struct TestGameEventResponse {
    std::string error;
    bool eventIsActive = false;
    GameEventDef activeEvent;
    GameEventDef nextEvent;
    RECORD(TestGameEventResponse, error, eventIsActive, activeEvent, nextEvent)
};
