/*
 * Supplies the text that stands for a link in its click event.
 */
#include "backend/PlayFabCustomEvent_link_clicked_id.h"

const char* ToString(PlayFabCustomEvent_link_clicked_id value) {
    switch (value) {
        case PlayFabCustomEvent_link_clicked_id::FACEBOOK_PLAYERS_GROUP: return "FACEBOOK_PLAYERS_GROUP";
        case PlayFabCustomEvent_link_clicked_id::FACEBOOK_LIKE: return "FACEBOOK_LIKE";
        case PlayFabCustomEvent_link_clicked_id::PRIVACY_POLICY: return "PRIVACY_POLICY";
        case PlayFabCustomEvent_link_clicked_id::SUPPORT: return "SUPPORT";
        case PlayFabCustomEvent_link_clicked_id::RATEBOX: return "RATEBOX";
    }
    // A new member without a case above ends here and gives an empty link id.
    return "";
}
