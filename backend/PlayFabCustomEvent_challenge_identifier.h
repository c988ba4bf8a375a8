#pragma once

// The challenge moments the challenge telemetry reports. Events carry the member's name as text.
enum class PlayFabCustomEvent_challenge_identifier {
    NEW_CHALLENGE = 0,
    CLAIM_PRESSED = 1,
};

const char* ToString(PlayFabCustomEvent_challenge_identifier value);
