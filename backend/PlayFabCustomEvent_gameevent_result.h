#pragma once

// The outcomes the game-event telemetry reports. Events carry the member's name as text.
enum class PlayFabCustomEvent_gameevent_result {
    STARTED = 0,
    CLAIMED_WON = 1,
    CLAIMED_LOST = 2,
};

const char* ToString(PlayFabCustomEvent_gameevent_result value);
