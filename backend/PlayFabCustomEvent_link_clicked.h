/*
 * Records which link was opened, storing the enum member's name instead of its number.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"
#include "backend/PlayFabCustomEvent_link_clicked_id.h"

// "vmr_link_clicked": an outside link opened.
class PlayFabCustomEvent_link_clicked : public PlayFabCustomEvent_base {
public:
    // SUPPORT is stored as text, not 3, so renumbering the enum changes no data.
    std::string linkID;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_link_clicked, linkID)

    explicit PlayFabCustomEvent_link_clicked(PlayFabCustomEvent_link_clicked_id linkID_)
        : PlayFabCustomEvent_base("vmr_link_clicked"),
          linkID(ToString(linkID_)) {}

    bool CanSendToPlayfab() const override { return false; }
};
