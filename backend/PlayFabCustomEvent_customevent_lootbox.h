/*
 * Collects the prizes of a draw: the constructor sets the category and leaves jackpot and the
 * items for the caller to fill.
 */
#pragma once
#include <map>
#include <string>

#include "backend/PlayFabCustomEvent_base.h"
#include "backend/PlayFabCustomEvent_customevent_lootbox_category.h"

// "vmr_lootbox": the wins of one prize draw, summed by item type.
class PlayFabCustomEvent_customevent_lootbox : public PlayFabCustomEvent_base {
public:
    std::string category;
    bool jackpot = false;
    std::map<std::string, int> items;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_customevent_lootbox, category, jackpot, items)

    explicit PlayFabCustomEvent_customevent_lootbox(PlayFabCustomEvent_customevent_lootbox_category category_)
        : PlayFabCustomEvent_base("vmr_lootbox"),
          category(ToString(category_)) {}

    // A type not yet present starts at 0, so adding 5 and then 3 of one type leaves 8.
    void AddItem(const std::string& type, int amount) { items[type] += amount; }

    bool CanSendToPlayfab() const override { return false; }
};
