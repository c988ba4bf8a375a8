/*
 * Stores the version number, the forced flag and the origin text a caller supplies for an upgrade
 * press.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_clicked_version_upgrade": the new-version button pressed.
class PlayFabCustomEvent_clicked_version_upgrade : public PlayFabCustomEvent_base {
public:
    int versionNumber = 0;
    bool forced = false;
    std::string from;
    // These names become dictionary keys beside the shared ones, so renaming a field changes the
    // event's data.
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_clicked_version_upgrade, versionNumber, forced, from)

    PlayFabCustomEvent_clicked_version_upgrade(int versionNumber_, bool forced_, const std::string& from_)
        : PlayFabCustomEvent_base("vmr_clicked_version_upgrade"),
          versionNumber(versionNumber_),
          forced(forced_),
          from(from_) {}

    bool CanSendToPlayfab() const override { return false; }
};
