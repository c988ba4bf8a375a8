#pragma once

// Where a prize draw came from. Events carry the member's name as text.
enum class PlayFabCustomEvent_customevent_lootbox_category {
    OPEN_CONSUMABLE = 0,
    SPINNER = 1,
    SCRATCHCARD_STANDARD = 2,
    SCRATCHCARD_PREMIUM = 3,
};

const char* ToString(PlayFabCustomEvent_customevent_lootbox_category value);
