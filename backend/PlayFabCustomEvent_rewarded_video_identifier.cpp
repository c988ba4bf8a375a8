/*
 * Turns an ad placement into the text written to its event.
 */
#include "backend/PlayFabCustomEvent_rewarded_video_identifier.h"

const char* ToString(PlayFabCustomEvent_rewarded_video_identifier value) {
    // A new placement needs its own case here; without one it would end at the empty text below
    // and lose its name.
    switch (value) {
        case PlayFabCustomEvent_rewarded_video_identifier::OPEN_CONSUMABLE: return "OPEN_CONSUMABLE";
        case PlayFabCustomEvent_rewarded_video_identifier::LEVEL_OVER_UPGRADE_PRIZE: return "LEVEL_OVER_UPGRADE_PRIZE";
        case PlayFabCustomEvent_rewarded_video_identifier::PURCHASING_VIDEO: return "PURCHASING_VIDEO";
        case PlayFabCustomEvent_rewarded_video_identifier::SCRATCHCARD: return "SCRATCHCARD";
        case PlayFabCustomEvent_rewarded_video_identifier::CHANGE_INGOT_QUEST: return "CHANGE_INGOT_QUEST";
    }
    return "";
}
