/*
 * Maps each challenge moment to the text its event carries.
 */
#include "backend/PlayFabCustomEvent_challenge_identifier.h"

const char* ToString(PlayFabCustomEvent_challenge_identifier value) {
    switch (value) {
        case PlayFabCustomEvent_challenge_identifier::NEW_CHALLENGE: return "NEW_CHALLENGE";
        case PlayFabCustomEvent_challenge_identifier::CLAIM_PRESSED: return "CLAIM_PRESSED";
    }
    // Reached only by values outside the enum.
    return "";
}
