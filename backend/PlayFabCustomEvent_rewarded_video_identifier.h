#pragma once

// The rewarded-ad placements. Events carry the member's name as text.
enum class PlayFabCustomEvent_rewarded_video_identifier {
    OPEN_CONSUMABLE = 0,
    LEVEL_OVER_UPGRADE_PRIZE = 1,
    PURCHASING_VIDEO = 2,
    SCRATCHCARD = 3,
    CHANGE_INGOT_QUEST = 4,
};

const char* ToString(PlayFabCustomEvent_rewarded_video_identifier value);
