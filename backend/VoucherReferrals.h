#pragma once
#include <string>
#include <vector>

#include "platform/io/Json.h"

// The read-only player data "Referrals": players whose redemption of this player's code succeeded.
struct VoucherReferrals {
    std::vector<std::string> ids;
    RECORD(VoucherReferrals, ids)
    VoucherReferrals Clone() const { return *this; }
};
