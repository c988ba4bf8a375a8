/*
 * Reports a named challenge together with the moment it reached, turning the enum into text as the
 * event is built.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"
#include "backend/PlayFabCustomEvent_challenge_identifier.h"

// "vmr_challenge": a timed-challenge moment.
class PlayFabCustomEvent_challenge : public PlayFabCustomEvent_base {
public:
    std::string challenge_name;
    // Holds the enum member's name, such as CLAIM_PRESSED, or empty text for a value outside the
    // enum.
    std::string challenge_state;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_challenge, challenge_name, challenge_state)

    PlayFabCustomEvent_challenge(const std::string& challenge_name_,
                                 PlayFabCustomEvent_challenge_identifier challenge_state_)
        : PlayFabCustomEvent_base("vmr_challenge"),
          challenge_name(challenge_name_),
          challenge_state(ToString(challenge_state_)) {}

    bool CanSendToPlayfab() const override { return false; }
};
