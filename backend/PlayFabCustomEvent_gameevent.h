/*
 * Ties an outcome to a game event through two ids, with the outcome turned into text at
 * construction.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"
#include "backend/PlayFabCustomEvent_gameevent_result.h"

// "vmr_gameevent": a game-event moment.
class PlayFabCustomEvent_gameevent : public PlayFabCustomEvent_base {
public:
    std::string gameEventID;
    std::string gamEventUniqueID;
    // Text such as CLAIMED_WON; a value outside the enum would leave it empty.
    std::string gameEventResult;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_gameevent, gameEventID, gamEventUniqueID, gameEventResult)

    PlayFabCustomEvent_gameevent(const std::string& gameEventID_, const std::string& gamEventUniqueID_,
                                 PlayFabCustomEvent_gameevent_result gameEventResult_)
        : PlayFabCustomEvent_base("vmr_gameevent"),
          gameEventID(gameEventID_),
          gamEventUniqueID(gamEventUniqueID_),
          gameEventResult(ToString(gameEventResult_)) {}

    // Stops Send before the count rises or a dictionary is made.
    bool CanSendToPlayfab() const override { return false; }
};
