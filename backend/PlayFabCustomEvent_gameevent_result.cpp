/*
 * Names the outcomes for the game-event telemetry.
 */
#include "backend/PlayFabCustomEvent_gameevent_result.h"

// The returned literals live for the whole program, so callers must not free them.
const char* ToString(PlayFabCustomEvent_gameevent_result value) {
    switch (value) {
        case PlayFabCustomEvent_gameevent_result::STARTED: return "STARTED";
        case PlayFabCustomEvent_gameevent_result::CLAIMED_WON: return "CLAIMED_WON";
        case PlayFabCustomEvent_gameevent_result::CLAIMED_LOST: return "CLAIMED_LOST";
    }
    return "";
}
