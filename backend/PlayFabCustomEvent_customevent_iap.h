/*
 * Reports a purchased item with its price and the share left after the store's cut.
 */
#pragma once
#include <cstdint>
#include <string>

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_iap": a completed store purchase; the cut is the store's 30 percent.
class PlayFabCustomEvent_customevent_iap : public PlayFabCustomEvent_base {
public:
    std::string item_unique_id;
    int cost = 0;
    // Computed in 64 bits so the product cannot overflow, then cut toward zero: cost 499 gives
    // 34930 / 100 = 349.
    int costAfterCut = 0;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_customevent_iap, item_unique_id, cost, costAfterCut)

    PlayFabCustomEvent_customevent_iap(const std::string& item_unique_id_, int cost_)
        : PlayFabCustomEvent_base("vmr_iap"),
          item_unique_id(item_unique_id_),
          cost(cost_),
          costAfterCut(static_cast<int>(static_cast<int64_t>(cost_) * 70 / 100)) {}

    bool CanSendToPlayfab() const override { return false; }
};
