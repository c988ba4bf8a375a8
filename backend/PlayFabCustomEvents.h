#pragma once
#include "backend/PlayFabCustomEvent_base.h"
#include "platform/io/Json.h"

// Bookkeeping of the telemetry events.
class PlayFabCustomEvents {
public:
    // Events that passed their send switch in this run; nothing reads it.
    static int customEventCount;

    // Field name to value of every field of the event's run-time class, its own and its bases'.
    static eng::json::Value ClassToDictionary(const PlayFabCustomEvent_base& event) { return event.ToDictionary(); }
};
