/*
 * Adds the index of a saved photo to the shared event fields.
 */
#pragma once

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_photo_saved": a selfie photo saved.
class PlayFabCustomEvent_photo_saved : public PlayFabCustomEvent_base {
public:
    int photoIndex = 0;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_photo_saved, photoIndex)

    explicit PlayFabCustomEvent_photo_saved(int photoIndex_)
        : PlayFabCustomEvent_base("vmr_photo_saved"),
          photoIndex(photoIndex_) {}

    // Turned off, so Send does nothing for this event.
    bool CanSendToPlayfab() const override { return false; }
};
