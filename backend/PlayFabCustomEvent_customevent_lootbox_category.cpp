/*
 * Gives the text under which a prize draw's source appears in its event.
 */
#include "backend/PlayFabCustomEvent_customevent_lootbox_category.h"

const char* ToString(PlayFabCustomEvent_customevent_lootbox_category value) {
    // There is no default case, so compilers can warn when a new member lacks one.
    switch (value) {
        case PlayFabCustomEvent_customevent_lootbox_category::OPEN_CONSUMABLE: return "OPEN_CONSUMABLE";
        case PlayFabCustomEvent_customevent_lootbox_category::SPINNER: return "SPINNER";
        case PlayFabCustomEvent_customevent_lootbox_category::SCRATCHCARD_STANDARD: return "SCRATCHCARD_STANDARD";
        case PlayFabCustomEvent_customevent_lootbox_category::SCRATCHCARD_PREMIUM: return "SCRATCHCARD_PREMIUM";
    }
    return "";
}
