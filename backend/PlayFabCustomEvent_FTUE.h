/*
 * Builds a telemetry event from a version, a step index and a step name, merging them with the
 * shared fields.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_ftue": a first-time-user-experience step.
class PlayFabCustomEvent_FTUE : public PlayFabCustomEvent_base {
public:
    int FTUE_version = 0;
    int stepIndex = 0;
    std::string stepName;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_FTUE, FTUE_version, stepIndex, stepName)

    PlayFabCustomEvent_FTUE(int FTUE_version_, int stepIndex_, const std::string& stepName_)
        : PlayFabCustomEvent_base("vmr_ftue"),
          FTUE_version(FTUE_version_),
          stepIndex(stepIndex_),
          stepName(stepName_) {}

    // Makes Send return at once, so the event is neither counted nor buffered.
    bool CanSendToPlayfab() const override { return false; }
};
