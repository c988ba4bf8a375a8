#pragma once
#include <string>
#include <vector>

#include "platform/io/Json.h"

// One item a redemption granted, as the backend's item instance names it.
struct RedeemCodeItem {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string DisplayName;
    RECORD(RedeemCodeItem, ItemId, ItemInstanceId, DisplayName)
};

// Result of "Client_RedeemReferral".
struct RedeemCodeResponse {
    std::string referralID;
    std::string error;  // empty on success
    std::vector<RedeemCodeItem> items;
    RECORD(RedeemCodeResponse, referralID, error, items)
};

// Parameter of "Client_RedeemReferral".
struct RedeemReferralParams {
    std::string referralCode;
    RECORD(RedeemReferralParams, referralCode)
};
