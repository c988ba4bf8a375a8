#pragma once

// The outside links whose clicks are reported. Events carry the member's name as text.
enum class PlayFabCustomEvent_link_clicked_id {
    FACEBOOK_PLAYERS_GROUP = 0,
    FACEBOOK_LIKE = 1,
    PRIVACY_POLICY = 2,
    SUPPORT = 3,
    RATEBOX = 4,
};

const char* ToString(PlayFabCustomEvent_link_clicked_id value);
